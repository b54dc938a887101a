// The simulation: its button, its two number fields (the delay and the step),
// and its pacing. The core counts the ticks owed since the start at the
// delay, at most its cap behind (an older backlog is dropped); every frame
// takes them, and the figure is drawn once per frame.
Torlinen.simulation = function (k) {
  const { $ } = Torlinen.dom;
  const { felder } = k.regeln;
  const knopf = $("simulation");
  const takt = { start: 0, geliefert: 0 };

  function beginneTakt() {
    takt.start = performance.now();
    takt.geliefert = 0;
  }

  // The delay is the core's: the field tells it, the pacing reads it back.
  k.eingabe.zahlfeld($("verzoegerung"), $("stufe-verzoegerung"), felder.verzoegerung, (n) => {
    k.kern.setzeVerzoegerung(n);
    if (k.kern.stand().simulation) beginneTakt();
  }, k.kern.stand().verzoegerung);
  const schrittweite = k.eingabe.zahlfeld($("schrittweite"), $("stufe-schrittweite"), felder.schrittweite,
    (n) => k.kern.setzeSchrittweite(n), k.kern.stand().schrittweite);

  function stoppe() {
    k.kern.stoppeSimulation();
    knopf.textContent = "Simulation";
    k.adresse.folgeSpaeter();
  }

  knopf.addEventListener("click", () => {
    if (!k.kern.schalteSimulation()) { stoppe(); return; }
    beginneTakt();
    knopf.textContent = "Stopp";
  });

  // The ticks due by `jetzt`, given the core's state `s` at the frame's
  // start; the state after them.
  function imBild(jetzt, s) {
    if (!s.simulation) return s;
    const t = k.regeln.nachgeholteTakte(jetzt - takt.start, s.verzoegerung, takt.geliefert);
    takt.geliefert = t.geliefert;
    if (t.faellig <= 0) return s;
    k.kern.simuliereSchritte(t.faellig);
    const nachher = k.kern.stand();
    if (nachher.polygonzahl !== s.polygonzahl) {
      k.leiste.zeigeWerte(nachher);
      k.zeichnung.bald();
      k.hilfe.aktualisiere();
    }
    return nachher;
  }

  return { stoppe, imBild, verzoegerung: () => k.kern.stand().verzoegerung, schrittweite: schrittweite.wert };
};
