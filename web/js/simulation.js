// The sweep: its button, its two number fields (the delay and the step),
// and its pacing. Counted from its start on a monotonic clock: every frame
// takes the steps owed since the last, however short the delay, at most a
// cap behind (an older backlog is dropped), and the figure is drawn once per frame.
Torlinen.simulation = function (k) {
  const { $ } = Torlinen.dom;
  const { felder, hoechstensRueckstand } = k.regeln;
  const knopf = $("simulation");
  const takt = { start: 0, getan: 0 };

  function beginneTakt() {
    takt.start = performance.now();
    takt.getan = 0;
  }

  const verzoegerung = k.eingabe.zahlfeld($("verzoegerung"), $("stufe-verzoegerung"),
    felder.verzoegerung.minimum, felder.verzoegerung.maximum, () => {
      if (k.kern.stand().simulation) beginneTakt();
    });
  const schrittweite = k.eingabe.zahlfeld($("schrittweite"), $("stufe-schrittweite"),
    felder.schrittweite.minimum, felder.schrittweite.maximum, (n) => k.kern.setzeSchrittweite(n));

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

  function imBild(jetzt) {
    if (!k.kern.stand().simulation) return;
    let faellig = Math.floor((jetzt - takt.start) / verzoegerung.wert()) - takt.getan;
    if (faellig > hoechstensRueckstand) {
      takt.getan += faellig - hoechstensRueckstand;
      faellig = hoechstensRueckstand;
    }
    if (faellig <= 0) return;
    takt.getan += faellig;
    const vorher = k.kern.stand().polygonzahl;
    k.kern.schwenke(faellig);
    if (k.kern.stand().polygonzahl !== vorher) {
      k.leiste.zeigeWerte();
      k.zeichnung.bald();
      k.hilfe.aktualisiere();
    }
  }

  return { stoppe, imBild, verzoegerung: verzoegerung.wert, schrittweite: schrittweite.wert };
};
