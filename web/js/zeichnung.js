// The canvas: the core's pixels put onto it once a frame and only where
// they changed, the arm over them, and the figure as a canvas of its own
// for the clipboard and PNG files.
Torlinen.zeichnung = function (k) {
  const { $ } = Torlinen.dom;
  const canvas = $("figur");
  let ganz = true; // whether the next picture goes onto the canvas whole
  let faellig = false;
  let kernDaten = null; // the ImageData over the core's pixels
  let sicht = null; // the core's view, as ansicht() last had it
  let puffer = null; // the core's pixels at its size, when the canvas has more
  const zaehler = { zeichnungen: 0, letzteZeichnungMs: 0, letzteKernMs: 0 };

  // The core's pixels where they lie in its memory, without a copy: valid
  // until the core draws again or its memory grows (asking it what changed
  // does neither), so they go onto the canvas at once.
  function kernbild(a) {
    const pixel = k.kern.pixel();
    // The same place in the same memory as last time (memory that grows is a
    // new buffer): the ImageData made then shows these pixels already.
    const alt = kernDaten;
    if (alt && alt.data.buffer === pixel.buffer && alt.data.byteOffset === pixel.byteOffset &&
        alt.width === a.breite && alt.height === a.hoehe) return alt;
    kernDaten = new ImageData(new Uint8ClampedArray(pixel.buffer, pixel.byteOffset, pixel.length),
                              a.breite, a.hoehe);
    return kernDaten;
  }

  // The core's view (drawing size and radius), asked for again only after a new size.
  function ansicht() {
    if (!sicht) sicht = k.kern.ansicht();
    return sicht;
  }

  // After a new size the core's view is asked for again.
  function neueAnsicht() {
    sicht = null;
    bald();
  }

  // A canvas whose contents the browser dropped (a lost graphics context,
  // memory pressure on a hidden tab, WebKit after printing) comes back
  // blank: it takes the whole picture again, not just the next changed part.
  function ganzNeu() {
    ganz = true;
    bald();
  }

  function bald() {
    faellig = true;
  }

  // Once a frame, where it is due.
  function imBild() {
    if (!faellig) return;
    faellig = false;
    zeichne();
  }

  function zeichne() {
    const beginn = performance.now();
    const a = ansicht();
    // Opaque: the core's pixels cover the canvas whole, and the compositor
    // then need not blend it with the page below.
    const ctx = canvas.getContext("2d", { alpha: false });
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.imageSmoothingEnabled = false;
    if (a.breite > 0 && a.hoehe > 0) {
      const daten = kernbild(a);
      zaehler.letzteKernMs = performance.now() - beginn;
      const gleichGross = canvas.width === a.breite && canvas.height === a.hoehe;
      if (!gleichGross) {
        if (!puffer) {
          puffer = document.createElement("canvas");
          puffer.addEventListener("contextrestored", ganzNeu);
        }
        if (puffer.width !== a.breite || puffer.height !== a.hoehe) {
          puffer.width = a.breite;
          puffer.height = a.hoehe;
          ganz = true;
        }
      }
      // Only the pixels the core renewed: a simulation's step changes a thin
      // ring of a few polygons, whose box is nearly the whole figure, and
      // handing over every pixel costs more than drawing them. The core names
      // the squares the ring touches, row by row (links, oben, breite, hoehe,
      // …, over its memory: read before anything else calls it). The whole
      // picture after anything else touched the canvas.
      const spirale = k.spirale.an();
      const teile = ganz ? [0, 0, a.breite, a.hoehe] : k.kern.geaenderteTeile();
      const ziel = gleichGross ? ctx : puffer.getContext("2d");
      for (let i = 0; i + 3 < teile.length; i += 4)
        ziel.putImageData(daten, 0, 0, teile[i], teile[i + 1], teile[i + 2], teile[i + 3]);
      // Enlarged in whole blocks: the core's pixels at CSS size, each
      // drawn as a block of device pixels, without smoothing.
      if (!gleichGross) vergroessert(ctx, teile, canvas.width / a.breite, canvas.height / a.hoehe);
      // The arm lies over the picture until the whole is put again.
      ganz = spirale;
      if (spirale) k.spirale.zeichne(ctx, canvas.width / a.breite);
    }
    zaehler.zeichnungen++;
    zaehler.letzteZeichnungMs = performance.now() - beginn;
    if (!document.documentElement.dataset.bereit) document.documentElement.dataset.bereit = "ja";
  }

  // The changed parts of the buffer onto the canvas; all of it where a block
  // is no whole number of device pixels, whose edges would then be blended.
  function vergroessert(ctx, teile, sx, sy) {
    if (!Number.isInteger(sx) || !Number.isInteger(sy)) {
      ctx.drawImage(puffer, 0, 0, canvas.width, canvas.height);
      return;
    }
    for (let i = 0; i + 3 < teile.length; i += 4) {
      const [x, y, b, h] = [teile[i], teile[i + 1], teile[i + 2], teile[i + 3]];
      ctx.drawImage(puffer, x, y, b, h, x * sx, y * sy, b * sx, h * sy);
    }
  }

  // The figure at the drawing area's size, pixel for pixel, with the arm
  // when it is shown: what goes to the clipboard and into a PNG file.
  function figurCanvas() {
    const a = ansicht();
    const c = document.createElement("canvas");
    c.width = a.breite;
    c.height = a.hoehe;
    if (a.breite > 0 && a.hoehe > 0) {
      const ctx = c.getContext("2d");
      ctx.putImageData(kernbild(a), 0, 0);
      // That may have renewed the picture: the canvas takes all of it next time.
      ganz = true;
      if (k.spirale.an()) k.spirale.zeichne(ctx, 1);
    }
    return c;
  }

  canvas.addEventListener("contextrestored", ganzNeu);
  // WebKit leaves the canvas blank after printing, until the next change.
  window.addEventListener("afterprint", ganzNeu);

  return { neueAnsicht, kernbild, ansicht, zeichne, imBild, bald, ganzNeu, figurCanvas,
           zaehler: () => zaehler };
};
