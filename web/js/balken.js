// The three track bars and their diagonal buttons: the keys, the wheel, a
// press in the channel and a drag go to the core as moves and steps.
Torlinen.balken = function (k) {
  const { $ } = Torlinen.dom;
  // The handle's width in CSS pixels, as the engines draw it unscaled.
  const GRIFF = 16;
  // As it is drawn: Beamer view scales the bar (seite.css), and its box
  // grows by that while its layout width stays.
  const griffbreite = (r, box) => (GRIFF * box.width) / Math.max(1, r.offsetWidth);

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
    const griff = griffbreite(r, box);
    const anteil = (Number(r.value) - Number(r.min)) / Math.max(1, Number(r.max) - Number(r.min));
    return box.left + griff / 2 + anteil * (box.width - griff);
  }

  function verbinde(i) {
    const r = $("balken" + i);
    const { schritt, seitenschritt } = k.regeln.balken[i];
    const tasten = tastenschritte(i);
    r.step = schritt;
    r.addEventListener("input", () => bewege(i, Number(r.value)));
    r.addEventListener("keydown", (e) => {
      // With Ctrl the arrows are the simulation's steps (tasten.js), as on the desktop.
      if (e.key in tasten && !e.altKey && !e.metaKey && !e.ctrlKey) {
        e.preventDefault();
        stufe(i, tasten[e.key]);
      } else if (e.key === "Home" || e.key === "End") {
        e.preventDefault();
        bewege(i, Number(e.key === "Home" ? r.min : r.max));
      }
    });
    k.eingabe.amRad(r, (n) => stufe(i, n * schritt));
    // Where fingers work the page the bar itself takes no pointer (seite.css):
    // its row hears them, the wheel too. Only then: in WebKitGTK a wheel
    // listener on the row, even one that lets the wheel pass, kept the page
    // from scrolling under the row's margin.
    const regler = r.parentElement;
    Torlinen.finger.beiFinger(() =>
      k.eingabe.amRad(regler, (n) => stufe(i, n * schritt), (e) => e.target === regler));

    // A press in the channel beside the handle moves a page toward the
    // pointer, and again while held, until the handle has reached it; `halter`
    // holds the pointer meanwhile.
    function seitenweise(e, halter) {
      const mitte = griffMitte(r);
      const richtung = e.clientX > mitte ? 1 : -1;
      const zeiger = { x: e.clientX };
      const weiter = () => {
        const m = griffMitte(r);
        const halb = griffbreite(r, r.getBoundingClientRect()) / 2;
        if ((richtung > 0 && zeiger.x > m + halb) || (richtung < 0 && zeiger.x < m - halb))
          stufe(i, richtung * seitenschritt);
      };
      const bewegt = (ev) => { zeiger.x = ev.clientX; };
      stufe(i, richtung * seitenschritt);
      k.eingabe.halte(halter, e, weiter, bewegt);
    }
    const aufGriff = (x) => Math.abs(x - griffMitte(r)) <= griffbreite(r, r.getBoundingClientRect()) / 2 + 1;
    // The mouse on the bar itself: a press beside the handle pages, one on
    // the handle is the bar's own drag.
    r.addEventListener("pointerdown", (e) => {
      if (e.pointerType !== "mouse" || e.button !== 0 || aufGriff(e.clientX)) return;
      e.preventDefault();
      r.focus();
      seitenweise(e, r);
    });

    // Fingers (and, once they have been seen, the mouse too): the handle
    // follows a sideways drag from wherever it starts, by the way the finger
    // went, not to where it is; a drag that starts up or down is the
    // browser's, which scrolls (touch-action) and cancels the pointer. A tap
    // that did not move is a click: a page toward it, as the mouse's.
    regler.addEventListener("pointerdown", (e) => {
      if (!Torlinen.finger.an() || e.target !== regler || e.button !== 0) return;
      const box = r.getBoundingClientRect();
      if (e.clientX < box.left || e.clientX > box.right) return;
      // Not scrolled to: a swipe that scrolls starts here too.
      r.focus({ preventScroll: true });
      if (e.pointerType === "mouse") {
        e.preventDefault();
        if (!aufGriff(e.clientX)) {
          seitenweise(e, regler);
          return;
        }
      }
      const von = { x: e.clientX, y: e.clientY, lage: Number(r.value) };
      const spanne = Number(r.max) - Number(r.min);
      let wie = e.pointerType === "mouse" ? "ziehen" : "offen";
      if (wie === "ziehen") regler.setPointerCapture(e.pointerId);
      const bewegt = (ev) => {
        if (ev.pointerId !== e.pointerId) return;
        const dx = ev.clientX - von.x, dy = ev.clientY - von.y;
        if (wie === "offen" && Math.hypot(dx, dy) >= k.eingabe.fingerweg) {
          wie = Math.abs(dx) > Math.abs(dy) ? "ziehen" : "rollen";
          if (wie === "ziehen") regler.setPointerCapture(ev.pointerId);
        }
        if (wie !== "ziehen") return;
        const lage = von.lage + (dx * spanne) / Math.max(1, box.width - griffbreite(r, box));
        const gestuft = Number(r.min) + Math.round((lage - Number(r.min)) / schritt) * schritt;
        const neu = Math.min(Number(r.max), Math.max(Number(r.min), gestuft));
        if (neu !== Number(r.value)) bewege(i, neu);
      };
      const ende = (ev) => {
        if (ev.pointerId !== e.pointerId) return;
        regler.removeEventListener("pointermove", bewegt);
        regler.removeEventListener("pointerup", ende);
        regler.removeEventListener("pointercancel", ende);
        if (ev.type === "pointerup" && wie === "offen" && !aufGriff(von.x)) {
          const richtung = von.x > griffMitte(r) ? 1 : -1;
          stufe(i, richtung * seitenschritt);
        }
      };
      regler.addEventListener("pointermove", bewegt);
      regler.addEventListener("pointerup", ende);
      regler.addEventListener("pointercancel", ende);
    });
    k.eingabe.diagonal($("stufe" + i), (n) => stufe(i, n * schritt));
  }
  [0, 1, 2].forEach(verbinde);

  return {};
};
