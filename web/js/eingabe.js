// How the page's controls take the mouse, the wheel and the keys, as the
// desktop's do, by the core's rules: the wheel's notches, a press held down
// that repeats, the small diagonal buttons, and the number fields.
Torlinen.eingabe = function (regeln) {
  // How far a finger goes (CSS pixels) before it is no tap but a drag or a scroll.
  const FINGERWEG = 8;

  // The browser's wheel turn in the core's units, up positive: a line is a
  // third of a notch, a pixel a hundredth (as the browsers report one
  // notch), a page a whole notch.
  function radeinheiten(e) {
    const jeRaste = regeln.einheitenJeRaste;
    const raste = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
    return -raste * jeRaste;
  }

  // `schritt(+1 or -1)` once for every whole notch the wheel turns over
  // `element` (where `gilt` takes the event); the core keeps what is less
  // than one for the next turn.
  function amRad(element, schritt, gilt = () => true) {
    let rest = 0;
    element.addEventListener("wheel", (e) => {
      if (!gilt(e)) return;
      e.preventDefault();
      const r = regeln.radSchritte(rest + radeinheiten(e));
      rest = r.rest;
      for (let k = 0; k < Math.abs(r.schritte); k++) schritt(Math.sign(r.schritte));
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
      uhr = setTimeout(wiederhole, regeln.wiederholung.folgeMs);
    }, regeln.wiederholung.ersteMs);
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

  // A finger on a small button may be the start of a scroll up or down
  // (seite.css lets the browser take it): the step waits. Lifted where it
  // went down, the finger steps once, as a click; held still, it steps and
  // repeats as a held mouse button; moved away or scrolling, it steps nothing.
  function fingerweise(knopf, e, schritt) {
    let gestuft = false;
    knopf.classList.add("gedrueckt");
    let uhr = setTimeout(function wiederhole() {
      gestuft = true;
      schritt();
      uhr = setTimeout(wiederhole, regeln.wiederholung.folgeMs);
    }, regeln.wiederholung.ersteMs);
    function ende(ev) {
      if (ev.pointerId !== e.pointerId) return;
      clearTimeout(uhr);
      knopf.classList.remove("gedrueckt");
      knopf.removeEventListener("pointerup", ende);
      knopf.removeEventListener("pointercancel", ende);
      knopf.removeEventListener("pointermove", bewegt);
      if (ev.type === "pointerup" && !gestuft) schritt();
    }
    function bewegt(ev) {
      if (ev.pointerId === e.pointerId && Math.hypot(ev.clientX - e.clientX, ev.clientY - e.clientY) >= FINGERWEG)
        ende(ev);
    }
    knopf.addEventListener("pointerup", ende);
    knopf.addEventListener("pointercancel", ende);
    knopf.addEventListener("pointermove", bewegt);
  }

  // The small diagonal buttons: one half steps up, the other down, as the
  // core divides them; held, they repeat. By keyboard: the arrow keys.
  function haelfte(knopf, e) {
    const box = knopf.getBoundingClientRect();
    return regeln.knopfrichtung(e.clientX - box.left, e.clientY - box.top, box.width, box.height);
  }
  function diagonal(knopf, schritt) {
    knopf.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      const richtung = haelfte(knopf, e);
      if (e.pointerType !== "mouse" && Torlinen.finger.an()) {
        fingerweise(knopf, e, () => schritt(richtung));
        return;
      }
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
  // the core's `spanne` ({minimum, maximum}), starting at `anfang` (else
  // at what the page's element says); `geaendert` hears every step that
  // changes the number, none that a bound stops.
  function zahlfeld(feld, knopf, spanne, geaendert, anfang) {
    const min = spanne.minimum, max = spanne.maximum;
    feld.setAttribute("aria-valuemin", String(min));
    feld.setAttribute("aria-valuemax", String(max));
    // Its tool tip names the range as the desktop's does: %1 to %2.
    feld.title = feld.title.replace("%1", String(min)).replace("%2", String(max));
    const start = anfang ?? Number(feld.getAttribute("aria-valuenow"));
    let wert = Math.min(max, Math.max(min, start));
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

  return { amRad, halte, diagonal, zahlfeld, fingerweg: FINGERWEG };
};
