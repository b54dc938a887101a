// The figure out of the page: to the clipboard, into a PNG or SVG file, and
// onto paper. The core writes the SVG and the caption; the browser does the rest.
Torlinen.dateien = function (k) {
  const { $ } = Torlinen.dom;
  const dialog = $("speicherdialog");

  function alsPng() {
    return new Promise((fertig, fehler) =>
      k.zeichnung.figurCanvas().toBlob((b) => (b ? fertig(b) : fehler(new Error("leer"))), "image/png"));
  }

  async function kopiere() {
    try {
      if (!navigator.clipboard || typeof ClipboardItem === "undefined")
        throw new Error("keine Zwischenablage");
      await navigator.clipboard.write([new ClipboardItem({ "image/png": alsPng() })]);
      k.melde("");
    } catch {
      k.melde("Der Browser lässt die Figur nicht in die Zwischenablage. Speichere sie stattdessen mit Strg+S.");
    }
  }

  function lade(blob, name) {
    try {
      const url = URL.createObjectURL(blob);
      const a = document.createElement("a");
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
    } catch {
      k.melde("Der Browser lässt die Datei „" + name + "“ nicht herunterladen. Erlaube es der Seite oder nimm einen anderen Browser.");
    }
  }

  function svgText() {
    const o = k.leiste.optionen();
    return k.kern.svg(o.schwarzweiss, o.spirale, o.verfolgung);
  }

  function speichere() {
    if (typeof dialog.showModal === "function") {
      dialog.showModal();
    } else {
      k.melde("Der Browser kann keinen Dialog öffnen; die Figur wird als PNG gespeichert.");
      speicherePng();
    }
  }

  async function speicherePng() {
    if (dialog.open) dialog.close();
    try { lade(await alsPng(), k.kern.dateiname() + ".png"); }
    catch { k.melde("Die Figur konnte nicht als PNG gespeichert werden. Versuch es als SVG."); }
  }

  // The simulation as an animated GIF from the core, in the side panel's step and
  // delay; the core draws no spiral arm into it.
  function speichereAnimation() {
    const o = k.leiste.optionen();
    let gif;
    try { gif = k.kern.animation(o.schwarzweiss, k.simulation.verzoegerung()); }
    catch { gif = null; }
    if (!gif || !gif.length) {
      k.melde("Die Animation ließ sich nicht erstellen; die Zeichenfläche hat keine Bildpunkte.");
      return;
    }
    lade(new Blob([gif], { type: "image/gif" }), k.kern.dateiname() + ".gif");
    const linien = [o.spirale && "die Spirale", o.verfolgung && "die Verfolgungskurven"].filter(Boolean);
    if (linien.length) k.melde("Die Animation zeigt " + linien.join(" und ") + " nicht; sie zeigt nur die Polygone.");
  }

  // The figure as a drawing, from the core's SVG writer; the caption below.
  function fuellDruck() {
    $("druckfigur").innerHTML = svgText();
    $("druckunterschrift").textContent = k.kern.unterschrift();
  }

  function drucke() {
    fuellDruck();
    try { window.print(); }
    catch { k.melde("Der Browser lässt die Seite nicht drucken. Speichere die Figur mit Strg+S und drucke die Datei."); }
  }

  $("alspng").addEventListener("click", speicherePng);
  $("alssvg").addEventListener("click", () => {
    dialog.close();
    lade(new Blob([svgText()], { type: "image/svg+xml" }), k.kern.dateiname() + ".svg");
  });
  $("speichernabbrechen").addEventListener("click", () => dialog.close());
  $("kopieren").addEventListener("click", kopiere);
  $("speichern").addEventListener("click", speichere);
  $("drucken").addEventListener("click", drucke);
  $("animation").addEventListener("click", speichereAnimation);
  // The browser's own print command, before the page's has put a figure there.
  window.addEventListener("beforeprint", () => {
    if (!$("druckfigur").firstChild) fuellDruck();
  });

  return { kopiere, speichere, drucke, speichereAnimation };
};
