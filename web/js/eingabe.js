// How the page's controls take the mouse, the wheel and the keys, as the
// desktop's do: the wheel's notches, a press held down that repeats, the
// small diagonal buttons, and the number fields.
Torlinen.eingabe = function (regeln) {
  // One notch of the wheel, one step, whatever the system's scroll lines: the
  // whole notches turned up (negative: down), the rest kept in `rad`.
  function rasten(rad, e) {
    const delta = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaY / 3;
    rad.rest += delta;
    let n = Math.trunc(rad.rest);
    if (n === 0 && Math.abs(delta) > 0 && Math.abs(rad.rest) >= 0.5) n = Math.sign(rad.rest);
    if (n !== 0) rad.rest = 0;
    return -n;
  }

  // `schritt` once for every notch the wheel turns over `element`.
  function amRad(element, schritt) {
    const rad = { rest: 0 };
    element.addEventListener("wheel", (e) => {
      e.preventDefault();
      const n = rasten(rad, e);
      for (let k = 0; k < Math.abs(n); k++) schritt(Math.sign(n));
    }, { passive: false });
  }

  // Repeats `schritt` while the pointer stays down, as the desktop's buttons do.
  function halte(element, e, schritt, bewegt) {
    try { element.setPointerCapture(e.pointerId); } catch { /* not every element */ }
    // Firefox sets no :active on an element whose pointerdown was prevented:
    // the pressed look comes from this class while held.
    element.classList.add("gedrueckt");
    let uhr = setTimeout(function wiederhole() {
      schritt();
      uhr = setTimeout(wiederhole, regeln.wiederholungMs);
    }, regeln.ersteWiederholungMs);
    const ende = () => {
      clearTimeout(uhr);
      element.classList.remove("gedrueckt");
      element.removeEventListener("pointerup", ende);
      element.removeEventListener("pointercancel", ende);
      element.removeEventListener("lostpointercapture", ende);
      if (bewegt) element.removeEventListener("pointermove", bewegt);
    };
    element.addEventListener("pointerup", ende);
    element.addEventListener("pointercancel", ende);
    element.addEventListener("lostpointercapture", ende);
    if (bewegt) element.addEventListener("pointermove", bewegt);
  }

  // The small diagonal buttons: the upper left half one step up, the lower
  // right half one step down; held, they repeat. By keyboard: the arrow keys.
  function haelfte(knopf, e) {
    const box = knopf.getBoundingClientRect();
    const x = (e.clientX - box.left) / box.width, y = (e.clientY - box.top) / box.height;
    return x + y < 1 ? 1 : -1;
  }
  function diagonal(knopf, schritt) {
    knopf.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      const richtung = haelfte(knopf, e);
      schritt(richtung);
      halte(knopf, e, () => schritt(richtung));
    });
    knopf.addEventListener("keydown", (e) => {
      const r = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 }[e.key];
      if (r) { e.preventDefault(); schritt(r); }
    });
  }

  // A number field as the desktop's: no text to edit (nothing typed, deleted
  // or pasted reaches it), changed by one at a time with its diagonal
  // button, the plain Up and Down keys and each notch of the wheel, within
  // `min`..`max`; `geaendert` hears every step that changes the number,
  // none that a bound stops.
  function zahlfeld(feld, knopf, min, max, geaendert) {
    feld.setAttribute("aria-valuemin", String(min));
    feld.setAttribute("aria-valuemax", String(max));
    let wert = Math.min(max, Math.max(min, Number(feld.getAttribute("aria-valuenow"))));
    const zeige = () => {
      feld.textContent = String(wert);
      feld.setAttribute("aria-valuenow", String(wert));
    };
    const stufe = (schritt) => {
      const neu = Math.min(max, Math.max(min, wert + schritt));
      if (neu === wert) return;
      wert = neu;
      zeige();
      geaendert(neu);
    };
    zeige();
    feld.addEventListener("keydown", (e) => {
      const schlicht = !e.ctrlKey && !e.metaKey && !e.altKey && !e.shiftKey;
      if (schlicht && (e.key === "ArrowUp" || e.key === "ArrowDown")) {
        e.preventDefault();
        stufe(e.key === "ArrowUp" ? 1 : -1);
      }
    });
    amRad(feld, stufe);
    diagonal(knopf, stufe);
    return { wert: () => wert };
  }

  return { amRad, halte, diagonal, zahlfeld };
};
