// The drawing area's size: the canvas at the area's CSS size (or the
// size the address fixes), its pixels at the device's, and the core told of
// a new size, as the desktop's window is when its drawing area changes.
Torlinen.groesse = function (k) {
  const { $, schreibeStil } = Torlinen.dom;
  const canvas = $("figur");
  const flaeche = $("flaeche");
  const druckmedium = window.matchMedia("print");
  let groesse = { breite: -1, hoehe: -1 };
  let fraglich = true; // whether the size may have changed since it was read

  function flaechengroesse() {
    return k.adresse.groesse() ||
      { breite: Math.max(0, flaeche.clientWidth), hoehe: Math.max(0, flaeche.clientHeight) };
  }

  function pruefe() {
    // While printing the window's layout is hidden: that is no new size.
    if (druckmedium.matches || flaeche.getClientRects().length === 0) return;
    const g = flaechengroesse();
    const dpr = window.devicePixelRatio || 1;
    schreibeStil(canvas, "width", g.breite + "px");
    schreibeStil(canvas, "height", g.hoehe + "px");
    const bw = Math.round(g.breite * dpr), bh = Math.round(g.hoehe * dpr);
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
      k.zeichnung.ganzNeu();
    }
    if (g.breite !== groesse.breite || g.hoehe !== groesse.hoehe) {
      groesse = g;
      k.simulation.stoppe();
      k.kern.setzeGroesse(g.breite, g.hoehe);
      k.zeichnung.neueAnsicht();
      k.leiste.zeigeWerte();
    }
  }

  // Once a frame, where the browser said the size may have changed: the
  // area's box, the window or its zoom (devicePixelRatio), or the print
  // media. Reading the size lays the page out, so it is not read otherwise.
  function imBild() {
    if (!fraglich) return;
    fraglich = false;
    pruefe();
  }
  const vielleicht = () => { fraglich = true; };
  new ResizeObserver(vielleicht).observe(flaeche);
  window.addEventListener("resize", vielleicht);
  druckmedium.addEventListener("change", vielleicht);

  return { pruefe, imBild };
};
