// What a teacher does in a lesson: start over, and step the simulation by hand.
// Zurücksetzen has the core run the lesson's section again at this size;
// a step moves the polygon count one tick of the simulation on or back. The core
// decides each, and names the simulation's direction, which the buttons show.
Torlinen.unterricht = function (k) {
  const { $, schreibeText, schreibeAttribut } = Torlinen.dom;
  const vor = $("schrittvor");
  const zurueck = $("schrittzurueck");
  const richtung = $("richtung");
  let gezeigt = null; // the direction the buttons name

  function zeigeRichtung(s = k.kern.stand()) {
    if (s.aufwaerts === gezeigt) return;
    gezeigt = s.aufwaerts;
    const t = k.kern.schritttexte();
    schreibeText(richtung, t.richtung);
    schreibeAttribut(vor, "aria-label", t.vor);
    schreibeAttribut(zurueck, "aria-label", t.zurueck);
    for (const e of document.querySelectorAll("[data-schritttext]"))
      schreibeText(e, t[e.dataset.schritttext]);
  }

  // A step stops a running simulation first, then draws what one tick draws.
  function schritt(weiter) {
    const lief = k.kern.stand().simulation;
    if (lief) k.simulation.stoppe();
    if (k.kern.schritt(weiter) || lief) k.geaendert();
    zeigeRichtung();
  }

  // The size stays, and what a lesson of discovery hides: the address keeps both.
  function setzeZurueck() {
    k.simulation.stoppe();
    k.kern.setzeZurueck();
    k.leiste.zeige();
    k.leiste.schalteAus();
    k.melde(k.leiste.fehler());
    k.geaendert();
    zeigeRichtung();
  }

  vor.addEventListener("click", () => schritt(true));
  zurueck.addEventListener("click", () => schritt(false));
  $("zuruecksetzen").addEventListener("click", setzeZurueck);
  zeigeRichtung();

  // With the core's state `s` as the frame left it: a simulation turns at the ends.
  function imBild(s) {
    zeigeRichtung(s);
  }

  return { schritt, setzeZurueck, imBild };
};
