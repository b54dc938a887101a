// The note above the figure. It stays within three lines (its whole text in
// the title and for a screen reader) and can be closed. A click or a tap on
// a cut note shows all of it over the figure, which keeps its size, and
// another folds it. Made before the core starts: it also says when that fails.
Torlinen.meldung = function () {
  const { $ } = Torlinen.dom;
  const meldung = $("meldung");
  const leiste = $("meldungsleiste");
  const zu = $("meldungzu");

  function melde(text) {
    klappe(false);
    leiste.hidden = !text;
    meldung.textContent = text;
    meldung.title = text;
    pruefeKuerzung();
  }

  // A cut note is reached by Tab too, and Enter or Space opens it, as a click does.
  function pruefeKuerzung() {
    const gekuerzt = meldung.scrollHeight > meldung.clientHeight + 1;
    meldung.classList.toggle("gekuerzt", gekuerzt);
    if (gekuerzt) {
      meldung.tabIndex = 0;
      meldung.setAttribute("aria-expanded", "false");
    } else {
      meldung.removeAttribute("tabindex");
      meldung.removeAttribute("aria-expanded");
    }
  }

  function klappe(ganz) {
    leiste.style.height = ganz ? leiste.offsetHeight + "px" : "";
    meldung.classList.toggle("ganz", ganz);
    if (meldung.hasAttribute("aria-expanded")) meldung.setAttribute("aria-expanded", String(ganz));
  }

  function klappeUm() {
    if (meldung.classList.contains("ganz") || meldung.classList.contains("gekuerzt"))
      klappe(!meldung.classList.contains("ganz"));
  }

  meldung.addEventListener("click", klappeUm);
  meldung.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" && e.key !== " ") return;
    e.preventDefault();
    klappeUm();
  });
  zu.addEventListener("click", () => melde(""));
  // WebKitGTK sends no click to this button in the narrow layout, though
  // press and release both land on it: a release after a press on it closes too.
  let zuGedrueckt = false;
  zu.addEventListener("pointerdown", (e) => { zuGedrueckt = e.button === 0; });
  zu.addEventListener("pointerleave", () => { zuGedrueckt = false; });
  zu.addEventListener("pointerup", (e) => {
    if (zuGedrueckt && e.button === 0) melde("");
    zuGedrueckt = false;
  });
  window.addEventListener("resize", () => {
    if (!leiste.hidden && !meldung.classList.contains("ganz")) pruefeKuerzung();
  });

  // The browser's own words for a fault are English, so they stand last and
  // are named as the browser's, for whoever reports the fault.
  function browsermeldung(e) {
    const text = e && e.message ? e.message : String(e);
    return text ? " (Meldung des Browsers: " + text + ")" : "";
  }

  return { melde, browsermeldung };
};
