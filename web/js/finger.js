// Whether fingers work the page: the class "finger" on <html> gives every
// control a finger's size (seite.css) and the track bars their finger's
// rules (balken.js). Set where the main pointer is coarse, or from the
// first touch on any device; it stays then, so that the layout never jumps
// back under a finger or a mouse that follows it. Made as the script is
// read, before the core loads, so the page is laid out once at its size.
Torlinen.finger = (function () {
  const wurzel = document.documentElement;
  const grob = window.matchMedia("(pointer: coarse)");

  const an = () => wurzel.classList.contains("finger");
  const hoerer = [];
  function schalteEin() {
    if (an()) return;
    wurzel.classList.add("finger");
    for (const f of hoerer) f();
  }
  // `f` once fingers work the page: now, or when they start to.
  function beiFinger(f) {
    if (an()) f();
    else hoerer.push(f);
  }

  if (grob.matches) schalteEin();
  grob.addEventListener("change", () => { if (grob.matches) schalteEin(); });
  // Once the first finger has done what it aimed at: a tap's click, which
  // the browser sends a little after the finger lifts (or a while later, if
  // none comes); a swipe the browser scrolled at once. The layout changes
  // after it, never under it.
  const istFinger = (e) => e.pointerType === "touch" || e.pointerType === "pen";
  document.addEventListener("pointerup", (e) => {
    if (!istFinger(e) || an()) return;
    const uhr = setTimeout(schalteEin, 500);
    document.addEventListener("click", () => { clearTimeout(uhr); setTimeout(schalteEin); },
      { capture: true, once: true });
  }, true);
  document.addEventListener("pointercancel", (e) => { if (istFinger(e)) schalteEin(); }, true);

  return { an, beiFinger };
})();
