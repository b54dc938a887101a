// The keys that work wherever the focus is: help, the arm, copy, save, print.
Torlinen.tasten = function (k) {
  const { $ } = Torlinen.dom;
  document.addEventListener("keydown", (e) => {
    const strg = e.ctrlKey || e.metaKey;
    const taste = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.key === "F1") { e.preventDefault(); k.hilfe.zeige(); }
    else if (e.key === "F2") { e.preventDefault(); $("spirale").click(); }
    else if (e.key === "F3") { e.preventDefault(); $("beamer").click(); }
    else if (e.key === "Escape") { if (k.hilfe.schliesse()) e.preventDefault(); }
    else if (strg && !e.altKey && taste === "c") {
      // Selected text keeps its own copy.
      const auswahl = window.getSelection();
      if (auswahl && !auswahl.isCollapsed && auswahl.toString()) return;
      e.preventDefault();
      k.dateien.kopiere();
    } else if (strg && !e.altKey && taste === "s") { e.preventDefault(); k.dateien.speichere(); }
    else if (strg && !e.altKey && taste === "p") { e.preventDefault(); k.dateien.drucke(); }
  });
  return {};
};
