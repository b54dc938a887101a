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
      k.melde("Der Browser lässt die Datei " + k.modul.inAnfuehrung(name) + " nicht herunterladen. Erlaube es der Seite oder nimm einen anderen Browser.");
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

  // The simulation as an animated GIF in the side panel's step and delay,
  // each frame as the page draws the figure: the core's pixels and, when they
  // are shown, the arm and the curves stroked over them on a canvas, whose bytes the core
  // encodes at once (only one frame is kept). The frames go in pieces of
  // about 40 ms between which the browser may draw and answer, with a note
  // how far it is, so a long animation never freezes the page.
  let filmLaeuft = false;

  async function erstelleFilm(o) {
    const zahl = k.kern.beginneAnimation(o.schwarzweiss, o.spirale, o.verfolgung, k.simulation.verzoegerung());
    if (!zahl) return null;
    const a = k.kern.ansicht();
    let ctx = null;
    if (o.spirale || o.verfolgung) {
      const c = document.createElement("canvas");
      c.width = a.breite;
      c.height = a.hoehe;
      // The kind of canvas the figure is drawn on, so that the arm's edge
      // comes out as there (WebKitGTK strokes it otherwise on a canvas made
      // for reading back).
      ctx = c.getContext("2d", { alpha: false });
    }
    // The curves are the same in every frame: of the figure the film began with.
    const verfolgung = o.verfolgung ? k.kern.animationsverfolgung() : null;
    let beginn = performance.now();
    while (k.kern.animationsbilder() < zahl) {
      let nein;
      if (ctx) {
        const px = k.kern.animationsbild();
        ctx.putImageData(new ImageData(new Uint8ClampedArray(px.buffer, px.byteOffset, px.length),
                                       a.breite, a.hoehe), 0, 0);
        k.spirale.zeichne(ctx, 1, { arm: o.spirale ? k.kern.animationsspirale() : null, verfolgung });
        const daten = ctx.getImageData(0, 0, a.breite, a.hoehe).data;
        // A view into the core's memory: filled before anything else runs there.
        k.kern.animationsleinwand().set(daten);
        nein = k.kern.nimmAnimationsbild(true);
      } else {
        nein = k.kern.nimmAnimationsbild(false);
      }
      if (nein) throw Object.assign(new Error(nein), { vomKern: true });
      if (performance.now() - beginn > 40) {
        k.melde("Die Animation wird erstellt: Bild " + k.kern.animationsbilder() + " von " + zahl + " …");
        await new Promise((weiter) => setTimeout(weiter, 0));
        beginn = performance.now();
      }
    }
    return k.kern.beendeAnimation();
  }

  async function speichereAnimation() {
    if (filmLaeuft) {
      k.melde("Die Animation wird schon erstellt; warte, bis sie heruntergeladen wird.");
      return;
    }
    const o = k.leiste.optionen();
    const name = k.kern.dateiname() + ".gif";
    filmLaeuft = true;
    let gif;
    try {
      gif = await erstelleFilm(o);
    } catch (e) {
      k.kern.beendeAnimation();
      // The core's reasons are German; the browser's own (memory) are not.
      const grund = e && e.vomKern ? " " + e.message : "";
      k.melde("Die Animation ließ sich nicht erstellen." + grund +
              " Versuch es mit weniger Polygonen oder einer kleineren Zeichenfläche.");
      return;
    } finally {
      filmLaeuft = false;
    }
    if (!gif || !gif.length) {
      k.melde("Die Animation ließ sich nicht erstellen; die Zeichenfläche hat keine Bildpunkte.");
      return;
    }
    k.melde("");
    lade(new Blob([gif], { type: "image/gif" }), name);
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
