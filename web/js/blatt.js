// The worksheet on paper: the core writes its pages (the tasks with the
// figure's numbers, then the answers) for the number of versions asked for;
// the browser's print dialog prints them, or saves them as a PDF.
Torlinen.blatt = function (k) {
  const { $ } = Torlinen.dom;
  const dialog = $("blattdialog");
  const ziel = $("blattdruck");

  function oeffne() {
    if (typeof dialog.showModal === "function") {
      dialog.showModal();
      $("blattfassungen").focus();
    } else {
      drucke(1);
    }
  }

  function drucke(fassungen) {
    const o = k.leiste.optionen();
    let html;
    try { html = k.kern.arbeitsblatt(fassungen, o.schwarzweiss, o.spirale, o.verfolgung); }
    catch { html = ""; }
    if (!html) {
      k.melde("Das Arbeitsblatt ließ sich nicht erstellen; die Zeichenfläche hat keine Bildpunkte.");
      return;
    }
    ziel.innerHTML = html;
    // Until the print is over, the print style shows the worksheet instead of the figure.
    document.documentElement.classList.add("blattdruck");
    try { window.print(); }
    catch { k.melde("Der Browser lässt die Seite nicht drucken. Versuch es in einem anderen Browser."); }
  }

  $("arbeitsblattknopf").addEventListener("click", oeffne);
  $("blattabbrechen").addEventListener("click", () => dialog.close());
  $("blattdrucken").addEventListener("click", () => {
    const fassungen = Number($("blattfassungen").value) || 1;
    dialog.close();
    drucke(fassungen);
  });
  window.addEventListener("afterprint", () => document.documentElement.classList.remove("blattdruck"));

  return { oeffne, drucke };
};
