// The keys that work wherever the focus is: help, the arm, the pursuit curves, copy, save, print,
// and the simulation's steps (Ctrl+Right, Ctrl+Left; a text field keeps them for
// its cursor). Zurücksetzen has no key here: Ctrl+R reloads the page.
Torlinen.tasten = function (k) {
  const { $ } = Torlinen.dom;
  const schreibfeld = (t) => t instanceof HTMLInputElement && t.type === "text";
  document.addEventListener("keydown", (e) => {
    const strg = e.ctrlKey || e.metaKey;
    const taste = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.key === "F1") { e.preventDefault(); k.hilfe.zeige(); }
    else if (e.key === "F2") { e.preventDefault(); $("spirale").click(); }
    else if (e.key === "F3") { e.preventDefault(); $("beamer").click(); }
    else if (e.key === "F4") { e.preventDefault(); $("verfolgung").click(); }
    else if (e.key === "Escape") { if (k.hilfe.schliesse()) e.preventDefault(); }
    else if (strg && !e.altKey && taste === "c") {
      // Selected text keeps its own copy.
      const auswahl = window.getSelection();
      if (auswahl && !auswahl.isCollapsed && auswahl.toString()) return;
      e.preventDefault();
      k.dateien.kopiere();
    } else if (strg && !e.altKey && taste === "s") { e.preventDefault(); k.dateien.speichere(); }
    else if (strg && !e.altKey && taste === "p") { e.preventDefault(); k.dateien.drucke(); }
    else if (e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey && (e.key === "ArrowRight" || e.key === "ArrowLeft") &&
             !schreibfeld(e.target)) {
      e.preventDefault();
      k.unterricht.schritt(e.key === "ArrowRight");
    }
  });
  return {};
};
