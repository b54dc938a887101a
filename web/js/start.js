// The page's start: the core is made from the lesson's script, every part
// of the page is made with `k`, which holds the core, the rules and each
// part's functions, and the frame loop does what each part has due, once a
// frame. The core decides every value and draws the figure; the parts only
// pass the user's moves in and put what the core answers on the screen.
(function () {
  const { $ } = Torlinen.dom;
  const { melde, browsermeldung } = Torlinen.meldung();

  if (typeof WebAssembly !== "object" || typeof TorlinenKern !== "function") {
    melde("Dein Browser kann diese Seite nicht ausführen (WebAssembly fehlt). Nimm einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari.");
    return;
  }

  // The parts in the order they are made; each may use those before it
  // while it is made, and any of them later.
  const TEILE = ["leiste", "balken", "simulation", "groesse", "spirale", "zeichnung", "adresse", "dateien", "blatt",
                 "teilen", "hilfe", "unterricht", "menue", "tasten", "messung"];

  function starte(modul) {
    // The design's colours come from the core, before anything shows.
    for (const [name, wert] of Object.entries(modul.farben())) document.documentElement.style.setProperty(name, wert);
    const kern = new modul.Lektionsseite($("lektion").textContent);
    const k = { kern, modul, melde };
    k.regeln = Torlinen.regeln(modul);
    k.eingabe = Torlinen.eingabe(k.regeln);
    // After every change a user makes: what shows the figure's values.
    k.geaendert = () => {
      k.leiste.zeigeWerte();
      k.zeichnung.bald();
      k.adresse.folge();
      k.hilfe.aktualisiere();
    };
    for (const teil of TEILE) k[teil] = Torlinen[teil](k);

    const w = k.adresse.lies(null);
    k.groesse.pruefe();
    k.leiste.zeige();
    k.adresse.stelleEin(w);
    kern.setzeSchrittweite(k.simulation.schrittweite());
    k.zeichnung.bald();
    k.zeichnung.imBild();

    // The simulation's steps first, then the size (a value label may have moved
    // the panel's edge), then the picture, then the address; the core's
    // state asked for once and passed on.
    function bild(jetzt) {
      try {
        const s = k.simulation.imBild(jetzt, kern.stand());
        k.groesse.imBild();
        k.zeichnung.imBild();
        k.adresse.imBild(jetzt, s);
        k.unterricht.imBild(s);
      } catch (e) {
        melde("Ein Fehler ist aufgetreten. Lade die Seite neu." + browsermeldung(e));
        throw e;
      }
      requestAnimationFrame(bild);
    }
    requestAnimationFrame(bild);
  }

  TorlinenKern().then((modul) => {
    try { starte(modul); }
    catch (e) {
      melde("Die Lektion ließ sich nicht starten. Lade die Seite neu." + browsermeldung(e));
    }
  }, (e) => {
    melde("Die Seite konnte ihr Rechenwerk nicht starten. Nimm einen aktuellen Browser." + browsermeldung(e));
  });
})();
