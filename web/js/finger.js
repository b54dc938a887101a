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
  function schalteEin() {
    if (!an()) wurzel.classList.add("finger");
  }

  if (grob.matches) schalteEin();
  grob.addEventListener("change", () => { if (grob.matches) schalteEin(); });
  // Before any part hears it: the first finger already finds the finger's rules.
  document.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "touch" || e.pointerType === "pen") schalteEin();
  }, true);

  return { an };
})();
