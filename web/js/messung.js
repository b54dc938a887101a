// What tests and measurements read of the page, without changing it:
// window.torlinenStand(), and window.torlinenMessung() for script/bench.
Torlinen.messung = function (k) {
  window.torlinenStand = function () {
    const s = k.kern.stand();
    const o = k.leiste.optionen();
    const z = k.zeichnung.zaehler();
    return {
      polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl, verkuerzung: s.verkuerzung,
      rot: o.rot, farbig: o.farbig, schwarzweiss: o.schwarzweiss, spirale: o.spirale, verfolgung: o.verfolgung,
      beamer: o.beamer,
      simulation: s.simulation, schritte: s.schritte, schrittweite: s.schrittweite,
      verzoegerung: k.simulation.verzoegerung(),
      zeichnungen: z.zeichnungen, letzteZeichnungMs: z.letzteZeichnungMs, letzteKernMs: z.letzteKernMs,
    };
  };

  // The redraws the native benchmark times, n of them back to back in one
  // task, as it loops (the browser's clock is too coarse for one): "figure",
  // another figure each time (the shortening one step away and back);
  // "redraw", the same figure again (the colour box on and off); "step", the
  // polygon count one step away and back. The mean ms in the core alone and
  // with the hand-over to the canvas; the figure is as before afterwards.
  window.torlinenMessung = function (art, n) {
    if (k.kern.stand().simulation) return null;
    const s = k.kern.stand();
    const l = k.kern.leiste();
    const o = k.leiste.optionen();
    // The next position on the track bar, within its range.
    const nachbar = (i, x) => x + (x < l.balken[i].maximum ? 1 : -1);
    let weg = false;
    const aendere = {
      figure: () => k.kern.bewege(2, weg ? nachbar(2, s.verkuerzung) : s.verkuerzung),
      redraw: () => k.kern.setzeHaken(o.rot, weg !== o.farbig),
      step: () => k.kern.bewege(0, weg ? nachbar(0, s.polygonzahl) : s.polygonzahl),
    }[art];
    if (!aendere) return null;
    // An even count, so that the last change leads back to the figure as it was.
    const anzahl = 2 * Math.ceil(n / 2);
    const miss = (zeichnen) => {
      const beginn = performance.now();
      for (let i = 0; i < anzahl; ++i) {
        weg = !weg;
        aendere();
        zeichnen();
      }
      return (performance.now() - beginn) / anzahl;
    };
    const a = k.zeichnung.ansicht();
    const ergebnis = { kernMs: miss(() => k.zeichnung.kernbild(a)), zeichnungMs: miss(k.zeichnung.zeichne) };
    k.leiste.zeigeWerte();
    k.zeichnung.ganzNeu();
    return ergebnis;
  };

  return {};
};
