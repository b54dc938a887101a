// The three track bars and their diagonal buttons: the keys, the wheel, a
// press in the channel and a drag go to the core as moves and steps.
Torlinen.balken = function (k) {
  const { $ } = Torlinen.dom;
  // The handle's width in CSS pixels, as seite.css draws it.
  const GRIFF = 16;

  function bewege(i, lage) {
    if (k.kern.bewege(i, lage)) k.geaendert();
    else k.leiste.zeigeLage(i);
  }

  function stufe(i, schritt) {
    if (k.kern.stufe(i, schritt)) k.geaendert();
  }

  // The keys' steps on bar i, by the core's rules.
  function tastenschritte(i) {
    const { schritt, seitenschritt } = k.regeln.balken[i];
    return {
      ArrowRight: schritt, ArrowUp: schritt, ArrowLeft: -schritt, ArrowDown: -schritt,
      PageUp: seitenschritt, PageDown: -seitenschritt,
    };
  }

  // Where the handle's middle lies on the screen.
  function griffMitte(r) {
    const box = r.getBoundingClientRect();
    const anteil = (Number(r.value) - Number(r.min)) / Math.max(1, Number(r.max) - Number(r.min));
    return box.left + GRIFF / 2 + anteil * (box.width - GRIFF);
  }

  function verbinde(i) {
    const r = $("balken" + i);
    const { schritt, seitenschritt } = k.regeln.balken[i];
    const tasten = tastenschritte(i);
    r.step = schritt;
    r.addEventListener("input", () => bewege(i, Number(r.value)));
    r.addEventListener("keydown", (e) => {
      // With Ctrl the arrows are the sweep's steps (tasten.js), as on the desktop.
      if (e.key in tasten && !e.altKey && !e.metaKey && !e.ctrlKey) {
        e.preventDefault();
        stufe(i, tasten[e.key]);
      } else if (e.key === "Home" || e.key === "End") {
        e.preventDefault();
        bewege(i, Number(e.key === "Home" ? r.min : r.max));
      }
    });
    k.eingabe.amRad(r, (n) => stufe(i, n * schritt));
    // A press in the channel beside the handle moves a page toward the
    // pointer, and again while held; a press on the handle drags it.
    r.addEventListener("pointerdown", (e) => {
      if (e.pointerType !== "mouse" || e.button !== 0) return;
      const mitte = griffMitte(r);
      if (Math.abs(e.clientX - mitte) <= GRIFF / 2 + 1) return;
      e.preventDefault();
      r.focus();
      const richtung = e.clientX > mitte ? 1 : -1;
      const zeiger = { x: e.clientX };
      // While held, until the handle has reached the pointer.
      const weiter = () => {
        const m = griffMitte(r);
        if ((richtung > 0 && zeiger.x > m + GRIFF / 2) || (richtung < 0 && zeiger.x < m - GRIFF / 2))
          stufe(i, richtung * seitenschritt);
      };
      const bewegt = (ev) => { zeiger.x = ev.clientX; };
      stufe(i, richtung * seitenschritt);
      k.eingabe.halte(r, e, weiter, bewegt);
    });
    k.eingabe.diagonal($("stufe" + i), (n) => stufe(i, n * schritt));
  }
  [0, 1, 2].forEach(verbinde);

  return {};
};
