// The page's controls connected to the lesson's core (Lektionsseite in
// WebAssembly). The core decides every value and draws the figure; this
// script only passes the user's moves in and puts what the core answers on
// the screen.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const meldung = $("meldung");
  const meldungsleiste = $("meldungsleiste");
  const canvas = $("figur");
  const flaeche = $("flaeche");

  // The note stays within three lines (its whole text in the title and for
  // a screen reader) and can be closed. A click or a tap on a cut note shows
  // all of it over the figure, which keeps its size, and another folds it.
  function melde(text) {
    klappeMeldung(false);
    meldungsleiste.hidden = !text;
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
  function klappeMeldung(ganz) {
    meldungsleiste.style.height = ganz ? meldungsleiste.offsetHeight + "px" : "";
    meldung.classList.toggle("ganz", ganz);
    if (meldung.hasAttribute("aria-expanded")) meldung.setAttribute("aria-expanded", String(ganz));
  }
  function klappeUm() {
    if (meldung.classList.contains("ganz") || meldung.classList.contains("gekuerzt"))
      klappeMeldung(!meldung.classList.contains("ganz"));
  }
  meldung.addEventListener("click", klappeUm);
  meldung.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" && e.key !== " ") return;
    e.preventDefault();
    klappeUm();
  });
  $("meldungzu").addEventListener("click", () => melde(""));
  // WebKitGTK sends no click to this button in the narrow layout, though
  // press and release both land on it: a release after a press on it closes too.
  let zuGedrueckt = false;
  $("meldungzu").addEventListener("pointerdown", (e) => { zuGedrueckt = e.button === 0; });
  $("meldungzu").addEventListener("pointerleave", () => { zuGedrueckt = false; });
  $("meldungzu").addEventListener("pointerup", (e) => {
    if (zuGedrueckt && e.button === 0) melde("");
    zuGedrueckt = false;
  });
  // The browser's own words for a fault are English, so they stand last and
  // are named as the browser's, for whoever reports the fault.
  function browsermeldung(e) {
    const text = e && e.message ? e.message : String(e);
    return text ? " (Meldung des Browsers: " + text + ")" : "";
  }
  window.addEventListener("resize", () => {
    if (!meldungsleiste.hidden && !meldung.classList.contains("ganz")) pruefeKuerzung();
  });

  if (typeof WebAssembly !== "object" || typeof TorlinenKern !== "function") {
    melde("Dein Browser kann diese Seite nicht ausführen (WebAssembly fehlt). Nimm einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari.");
    return;
  }

  // What the page keeps beside the core: the switches that only concern
  // files, print and the canvas, and the counts the tests read.
  const seite = {
    kern: null,
    schwarzweiss: false,
    spirale: false,
    groesse: null, // {breite, hoehe} from the address, else the viewport decides
    zeichnungen: 0,
    letzteZeichnungMs: 0,
    letzteKernMs: 0,
    leinwandGanz: true, // whether the next picture goes onto the canvas whole
    kernDaten: null, // the ImageData over the core's pixels
    ansicht: null, // the core's view, as ansicht() last had it
    zeichnungFaellig: false,
    bildPuffer: null,
    hinweis: "",
    listenfehler: "",
    adresseFaellig: false,
    letzteAdresse: "",
  };

  // Indices of the three track bars, as the core numbers them.
  const BALKEN = [0, 1, 2];
  const balken = BALKEN.map((i) => $("balken" + i));
  const stufen = BALKEN.map((i) => $("stufe" + i));
  const SEITENSCHRITT = 5; // Page Up/Down and a click in the channel
  const ERSTE_WIEDERHOLUNG_MS = 400;
  const WIEDERHOLUNG_MS = 100;
  const verzoegerung = $("verzoegerung");
  const schrittweite = $("schrittweite");
  const simKnopf = $("simulation");
  const rot = $("rot");
  const farbig = $("farbig");

  // ----- the side panel as the script set it -----------------------------
  function zeigeLeiste() {
    const l = seite.kern.leiste();
    $("titel").textContent = l.titel || "Torlinen";
    const gruppen = ["polygonzahl", "eckenzahl", "verkuerzung"];
    for (const i of BALKEN) {
      const b = l.balken[i];
      $("gruppe" + i).hidden = !l.sichtbar[gruppen[i]];
      const r = balken[i];
      r.min = b.minimum;
      r.max = b.maximum;
      r.value = b.position;
      $("name" + i).textContent = b.name;
      r.setAttribute("aria-label", b.name);
      stufen[i].setAttribute("aria-label", b.name + " ändern");
    }
    $("gruppe-eingaben").hidden = !l.sichtbar.eingaben;
    l.eingaben.forEach((e, i) => {
      $("eingabename" + i).textContent = e.name;
      $("eingabe" + i).value = e.text;
    });
    $("gruppe-simulation").hidden = !l.sichtbar.simulation;
    $("gruppe-farben").hidden = !l.sichtbar.farben;
    $("rotname").textContent = l.rotName;
    $("farbigname").textContent = l.farbigName;
    rot.checked = l.rot;
    farbig.checked = l.farbig;
    const text = $("beschreibungstext");
    text.replaceChildren();
    let absatz = null;
    for (const zeile of l.beschreibung) {
      if (!zeile.trim()) { absatz = null; continue; }
      if (!absatz) { absatz = document.createElement("p"); text.appendChild(absatz); }
      else absatz.appendChild(document.createTextNode(" "));
      absatz.appendChild(document.createTextNode(zeile));
    }
    seite.listenfehler = l.fehler;
    zeigeWerte();
  }

  // The value labels and what a screen reader says of each bar.
  function zeigeWerte() {
    const l = seite.kern.leiste();
    for (const i of BALKEN) {
      const text = seite.kern.werttext(i);
      $("wert" + i).textContent = text;
      balken[i].value = l.balken[i].position;
      balken[i].setAttribute("aria-valuetext", text);
    }
    canvas.setAttribute("aria-description", seite.kern.beschreibung());
  }

  // ----- drawing -----------------------------------------------------------
  function flaechengroesse() {
    if (seite.groesse) return seite.groesse;
    return { breite: Math.max(0, flaeche.clientWidth), hoehe: Math.max(0, flaeche.clientHeight) };
  }

  let aktuelleGroesse = { breite: -1, hoehe: -1 };
  const druckmedium = window.matchMedia("print");
  function pruefeGroesse() {
    // While printing the window's layout is hidden: that is no new size.
    if (druckmedium.matches || flaeche.getClientRects().length === 0) return;
    const g = flaechengroesse();
    const dpr = window.devicePixelRatio || 1;
    canvas.style.width = g.breite + "px";
    canvas.style.height = g.hoehe + "px";
    const bw = Math.round(g.breite * dpr), bh = Math.round(g.hoehe * dpr);
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
      seite.leinwandGanz = true;
      zeichneBald();
    }
    if (g.breite !== aktuelleGroesse.breite || g.hoehe !== aktuelleGroesse.hoehe) {
      aktuelleGroesse = g;
      // As on the desktop when the drawing area changes size.
      stoppeSimulation();
      seite.kern.setzeGroesse(g.breite, g.hoehe);
      seite.ansicht = null;
      zeigeWerte();
      zeichneBald();
    }
  }

  // The core's pixels where they lie in its memory, without a copy: valid
  // until the core draws again or its memory grows (asking it what changed
  // does neither), so they go onto the canvas at once.
  function kernbild(a) {
    const pixel = seite.kern.pixel();
    // The same place in the same memory as last time (memory that grows is a
    // new buffer): the ImageData made then shows these pixels already.
    const alt = seite.kernDaten;
    if (alt && alt.data.buffer === pixel.buffer && alt.data.byteOffset === pixel.byteOffset &&
        alt.width === a.breite && alt.height === a.hoehe) return alt;
    seite.kernDaten = new ImageData(new Uint8ClampedArray(pixel.buffer, pixel.byteOffset, pixel.length),
                                    a.breite, a.hoehe);
    return seite.kernDaten;
  }

  // The core's view (drawing size and radius), asked for again only after a new size.
  function ansicht() {
    if (!seite.ansicht) seite.ansicht = seite.kern.ansicht();
    return seite.ansicht;
  }

  // A canvas whose contents the browser dropped (a lost graphics context,
  // memory pressure on a hidden tab) comes back blank: it takes the whole
  // picture again, not just the next changed part.
  function ganzNeu() {
    seite.leinwandGanz = true;
    zeichneBald();
  }

  function zeichneBald() {
    seite.zeichnungFaellig = true;
  }

  function zeichne() {
    const beginn = performance.now();
    const a = ansicht();
    const ctx = canvas.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.imageSmoothingEnabled = false;
    if (a.breite > 0 && a.hoehe > 0) {
      const daten = kernbild(a);
      seite.letzteKernMs = performance.now() - beginn;
      const gleichGross = canvas.width === a.breite && canvas.height === a.hoehe;
      if (!gleichGross) {
        if (!seite.bildPuffer) {
          seite.bildPuffer = document.createElement("canvas");
          seite.bildPuffer.addEventListener("contextrestored", ganzNeu);
        }
        const p = seite.bildPuffer;
        if (p.width !== a.breite || p.height !== a.hoehe) {
          p.width = a.breite;
          p.height = a.hoehe;
          seite.leinwandGanz = true;
        }
      }
      // Only the part the core renewed: a sweep's step changes the box of a
      // few polygons, and handing over every pixel costs more than drawing
      // them. The whole picture after anything else touched the canvas.
      const r = seite.leinwandGanz ? {links: 0, oben: 0, breite: a.breite, hoehe: a.hoehe}
                                   : seite.kern.geaendert();
      seite.leinwandGanz = seite.spirale;
      if (gleichGross) {
        ctx.putImageData(daten, 0, 0, r.links, r.oben, r.breite, r.hoehe);
      } else {
        // Enlarged in whole blocks: the core's pixels at CSS size, each
        // drawn as a block of device pixels, without smoothing.
        seite.bildPuffer.getContext("2d").putImageData(daten, 0, 0, r.links, r.oben, r.breite, r.hoehe);
        ctx.drawImage(seite.bildPuffer, 0, 0, canvas.width, canvas.height);
      }
      // The arm lies over the picture until the whole is put again.
      if (seite.spirale) zeichneSpirale(ctx, canvas.width / a.breite);
    }
    seite.zeichnungen++;
    seite.letzteZeichnungMs = performance.now() - beginn;
    if (!document.documentElement.dataset.bereit) document.documentElement.dataset.bereit = "ja";
  }

  // The arm the eye follows, from the core's numbers: antialiased, as the
  // desktop paints it over the figure.
  function zeichneSpirale(ctx, massstab) {
    const s = seite.kern.spirale();
    if (s.kurve.length < 2) return;
    ctx.save();
    ctx.imageSmoothingEnabled = true;
    ctx.scale(massstab, massstab);
    ctx.strokeStyle = s.farbe;
    ctx.lineWidth = s.breite;
    ctx.lineJoin = "round";
    ctx.lineCap = "round";
    ctx.beginPath();
    ctx.moveTo(s.kurve[0], s.kurve[1]);
    for (let i = 2; i < s.kurve.length; i += 2) ctx.lineTo(s.kurve[i], s.kurve[i + 1]);
    ctx.stroke();
    for (let i = 0; i < s.kette.length; i += 2) {
      ctx.beginPath();
      ctx.arc(s.kette[i], s.kette[i + 1], s.radius, 0, 2 * Math.PI);
      ctx.stroke();
    }
    ctx.restore();
  }

  // ----- after every change ------------------------------------------------
  function geaendert() {
    zeigeWerte();
    zeichneBald();
    folgeAdresse();
    aktualisiereHilfe();
  }

  function bewege(i, lage) {
    if (seite.kern.bewege(i, lage)) geaendert();
    else balken[i].value = seite.kern.leiste().balken[i].position;
  }

  function stufe(i, schritt) {
    if (seite.kern.stufe(i, schritt)) geaendert();
  }

  // ----- track bars --------------------------------------------------------
  for (const i of BALKEN) {
    const r = balken[i];
    r.addEventListener("input", () => bewege(i, Number(r.value)));
    r.addEventListener("keydown", (e) => {
      const schritte = {
        ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1,
        PageUp: SEITENSCHRITT, PageDown: -SEITENSCHRITT,
      };
      if (e.key in schritte && !e.altKey && !e.metaKey) {
        e.preventDefault();
        stufe(i, schritte[e.key]);
      } else if (e.key === "Home" || e.key === "End") {
        e.preventDefault();
        bewege(i, Number(e.key === "Home" ? r.min : r.max));
      }
    });
    const rad = { rest: 0 };
    r.addEventListener("wheel", (e) => {
      e.preventDefault();
      const n = rasten(rad, e);
      for (let k = 0; k < Math.abs(n); k++) stufe(i, Math.sign(n));
    }, { passive: false });
    // A press in the channel beside the handle moves five steps toward the
    // pointer, and again while held; a press on the handle drags it.
    r.addEventListener("pointerdown", (e) => {
      if (e.pointerType !== "mouse" || e.button !== 0) return;
      const box = r.getBoundingClientRect();
      const griff = 16;
      const anteil = (Number(r.value) - Number(r.min)) / Math.max(1, Number(r.max) - Number(r.min));
      const griffMitte = box.left + griff / 2 + anteil * (box.width - griff);
      if (Math.abs(e.clientX - griffMitte) <= griff / 2 + 1) return;
      e.preventDefault();
      r.focus();
      const richtung = e.clientX > griffMitte ? 1 : -1;
      const schritt = () => {
        const b = r.getBoundingClientRect();
        const a2 = (Number(r.value) - Number(r.min)) / Math.max(1, Number(r.max) - Number(r.min));
        const mitte = b.left + griff / 2 + a2 * (b.width - griff);
        if ((richtung > 0 && zeiger.x > mitte + griff / 2) || (richtung < 0 && zeiger.x < mitte - griff / 2))
          stufe(i, richtung * SEITENSCHRITT);
      };
      const zeiger = { x: e.clientX };
      const bewegt = (ev) => { zeiger.x = ev.clientX; };
      stufe(i, richtung * SEITENSCHRITT);
      halte(r, e, schritt, bewegt);
    });
  }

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

  // Repeats `schritt` while the pointer stays down, as the desktop's buttons do.
  function halte(element, e, schritt, bewegt) {
    try { element.setPointerCapture(e.pointerId); } catch (_) { /* not every element */ }
    // Firefox sets no :active on an element whose pointerdown was prevented:
    // the pressed look comes from this class while held.
    element.classList.add("gedrueckt");
    let uhr = setTimeout(function wiederhole() {
      schritt();
      uhr = setTimeout(wiederhole, WIEDERHOLUNG_MS);
    }, ERSTE_WIEDERHOLUNG_MS);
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
  BALKEN.forEach((i) => diagonal(stufen[i], (r) => stufe(i, r)));

  // ----- the simulation ----------------------------------------------------
  // Counted from its start on a monotonic clock: every frame takes the steps
  // owed since the last, however short the delay, at most 100 behind (an
  // older backlog is dropped), and the figure is drawn once per frame.
  const sim = { start: 0, getan: 0 };
  const HOECHSTENS_RUECKSTAND = 100;

  // A number field as the desktop's: no text to edit (nothing typed, deleted
  // or pasted reaches it), changed by one at a time with its diagonal
  // button, the plain Up and Down keys and each notch of the wheel, within
  // the range its element declares; `geaendertFn` hears every step that
  // changes the number, none that a bound stops.
  function zahlfeld(feld, geaendertFn) {
    const min = Number(feld.getAttribute("aria-valuemin"));
    const max = Number(feld.getAttribute("aria-valuemax"));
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
      geaendertFn(neu);
    };
    zeige();
    feld.addEventListener("keydown", (e) => {
      const schlicht = !e.ctrlKey && !e.metaKey && !e.altKey && !e.shiftKey;
      if (schlicht && (e.key === "ArrowUp" || e.key === "ArrowDown")) {
        e.preventDefault();
        stufe(e.key === "ArrowUp" ? 1 : -1);
      }
    });
    const rad = { rest: 0 };
    feld.addEventListener("wheel", (e) => {
      e.preventDefault();
      const n = rasten(rad, e);
      for (let k = 0; k < Math.abs(n); k++) stufe(Math.sign(n));
    }, { passive: false });
    return { wert: () => wert, stufe };
  }
  const verzoegerungsfeld = zahlfeld(verzoegerung, () => {
    if (seite.kern.stand().simulation) { sim.start = performance.now(); sim.getan = 0; }
  });
  const schrittweitenfeld = zahlfeld(schrittweite, (n) => seite.kern.setzeSchrittweite(n));
  diagonal($("stufe-verzoegerung"), verzoegerungsfeld.stufe);
  diagonal($("stufe-schrittweite"), schrittweitenfeld.stufe);

  function stoppeSimulation() {
    if (!seite.kern) return;
    seite.kern.stoppeSimulation();
    simKnopf.textContent = "Simulation";
    seite.adresseFaellig = true;
  }

  simKnopf.addEventListener("click", () => {
    if (!seite.kern.schalteSimulation()) { stoppeSimulation(); return; }
    sim.start = performance.now();
    sim.getan = 0;
    simKnopf.textContent = "Stopp";
  });

  function simuliere(jetzt) {
    if (!seite.kern.stand().simulation) return;
    const ms = verzoegerungsfeld.wert();
    let faellig = Math.floor((jetzt - sim.start) / ms) - sim.getan;
    if (faellig > HOECHSTENS_RUECKSTAND) {
      sim.getan += faellig - HOECHSTENS_RUECKSTAND;
      faellig = HOECHSTENS_RUECKSTAND;
    }
    if (faellig <= 0) return;
    sim.getan += faellig;
    const vorher = seite.kern.stand().polygonzahl;
    seite.kern.schwenke(faellig);
    if (seite.kern.stand().polygonzahl !== vorher) { zeigeWerte(); zeichneBald(); aktualisiereHilfe(); }
  }

  // ----- check boxes -------------------------------------------------------
  function haken() {
    seite.kern.setzeHaken(rot.checked, farbig.checked);
    geaendert();
  }
  rot.addEventListener("change", haken);
  farbig.addEventListener("change", haken);
  $("spirale").addEventListener("change", (e) => { seite.spirale = e.target.checked; geaendert(); });
  $("schwarzweiss").addEventListener("change", (e) => { seite.schwarzweiss = e.target.checked; folgeAdresse(); });

  // ----- the address -------------------------------------------------------
  function wunsch() {
    const s = seite.kern.stand();
    const w = {
      polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl, verkuerzung: s.verkuerzung,
      rot: rot.checked, farbig: farbig.checked, schwarzweiss: seite.schwarzweiss, spirale: seite.spirale,
    };
    if (seite.groesse) { w.breite = seite.groesse.breite; w.hoehe = seite.groesse.hoehe; }
    return w;
  }

  // The address follows at once, but a browser takes only so many address
  // changes in a while (Chromium 200 in 10 s) and ignores the rest: a key
  // held down goes on in the frame loop, a few times a second, and a sweep
  // writes its last value when it stops.
  const adresszeiten = [];
  function adresseErlaubt(jetzt) {
    while (adresszeiten.length && jetzt - adresszeiten[0] > 10000) adresszeiten.shift();
    return adresszeiten.length < 150;
  }
  function folgeAdresse() {
    if (seite.kern.stand().simulation || !adresseErlaubt(performance.now())) seite.adresseFaellig = true;
    else schreibeAdresse();
  }

  function schreibeAdresse() {
    seite.adresseFaellig = false;
    adresszeiten.push(performance.now());
    const text = "#" + TorlinenKernModul.adresstext(wunsch());
    seite.letzteAdresse = text;
    // Against the address as it stands, which the user may have changed.
    if (text === location.hash) return;
    try { history.replaceState(null, "", text); } catch (_) { /* file:// in some browsers */ }
  }

  // The whole figure the address asks for after `bisher` (the page's wish,
  // null on opening: a part that cannot be taken keeps what was shown).
  function liesAdresse(bisher) {
    const a = seite.kern.adresse(location.hash || "", bisher);
    seite.hinweis = a.hinweis;
    const w = a.wunsch;
    seite.groesse = (typeof w.breite === "number") ? { breite: w.breite, hoehe: w.hoehe } : null;
    return w;
  }

  // As the desktop takes its command line: the size first, then the corners,
  // the shortening and the number, then the boxes.
  function stelleEin(w) {
    pruefeGroesse();
    seite.kern.bewege(1, w.eckenzahl);
    seite.kern.bewege(2, w.verkuerzung);
    seite.kern.bewege(0, w.polygonzahl);
    rot.checked = w.rot;
    farbig.checked = w.farbig;
    seite.kern.setzeHaken(w.rot, w.farbig);
    seite.schwarzweiss = w.schwarzweiss;
    $("schwarzweiss").checked = w.schwarzweiss;
    seite.spirale = w.spirale;
    $("spirale").checked = w.spirale;
    // A broken lesson file first, as the window shows it; then the address.
    melde([seite.listenfehler, seite.hinweis].filter(Boolean).join(" – "));
    geaendert();
  }

  canvas.addEventListener("contextrestored", ganzNeu);

  window.addEventListener("hashchange", () => {
    if (location.hash === seite.letzteAdresse) return;
    stoppeSimulation();
    stelleEin(liesAdresse(wunsch()));
  });

  // ----- copy, save, print -------------------------------------------------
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
      seite.leinwandGanz = true;
      if (seite.spirale) zeichneSpirale(ctx, 1);
    }
    return c;
  }

  function alsPng() {
    return new Promise((fertig, fehler) =>
      figurCanvas().toBlob((b) => (b ? fertig(b) : fehler(new Error("leer"))), "image/png"));
  }

  async function kopiere() {
    try {
      if (!navigator.clipboard || typeof ClipboardItem === "undefined")
        throw new Error("keine Zwischenablage");
      await navigator.clipboard.write([new ClipboardItem({ "image/png": alsPng() })]);
      melde("");
    } catch (e) {
      melde("Der Browser lässt die Figur nicht in die Zwischenablage. Speichere sie stattdessen mit Strg+S.");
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
    } catch (e) {
      melde("Der Browser lässt die Datei „" + name + "“ nicht herunterladen. Erlaube es der Seite oder nimm einen anderen Browser.");
    }
  }

  function svgText() {
    return seite.kern.svg(seite.schwarzweiss, seite.spirale);
  }

  const speicherdialog = $("speicherdialog");
  function speichere() {
    if (typeof speicherdialog.showModal === "function") speicherdialog.showModal();
    else melde("Der Browser kann keinen Dialog öffnen; die Figur wird als PNG gespeichert."), speicherePng();
  }
  async function speicherePng() {
    speicherdialog.open && speicherdialog.close();
    try { lade(await alsPng(), seite.kern.dateiname() + ".png"); }
    catch (e) { melde("Die Figur konnte nicht als PNG gespeichert werden. Versuch es als SVG."); }
  }
  $("alspng").addEventListener("click", speicherePng);
  $("alssvg").addEventListener("click", () => {
    speicherdialog.close();
    lade(new Blob([svgText()], { type: "image/svg+xml" }), seite.kern.dateiname() + ".svg");
  });
  $("speichernabbrechen").addEventListener("click", () => speicherdialog.close());

  function drucke() {
    // The figure as a drawing, from the core's SVG writer; the caption below.
    $("druckfigur").innerHTML = svgText();
    $("druckunterschrift").textContent = seite.kern.unterschrift();
    try { window.print(); } catch (e) { melde("Der Browser lässt die Seite nicht drucken. Speichere die Figur mit Strg+S und drucke die Datei."); }
  }

  $("kopieren").addEventListener("click", kopiere);
  $("speichern").addEventListener("click", speichere);
  $("drucken").addEventListener("click", drucke);

  // ----- the help ----------------------------------------------------------
  const hilfe = $("hilfe");
  let hilfeGebaut = false;
  function zeigeHilfe() {
    if (!seite.kern.leiste().hatHilfe) return;
    if (!hilfeGebaut) {
      $("hilfeinhalt").innerHTML = TorlinenKernModul.hilfeHtml($("hilfequelle").textContent);
      hilfeGebaut = true;
    }
    aktualisiereHilfe(true);
    if (!hilfe.open) {
      if (typeof hilfe.showModal === "function") hilfe.show();
      else hilfe.setAttribute("open", "");
    }
    passeFormelnAn();
    $("hilfezu").focus();
  }
  let letzteWerte = "";
  function aktualisiereHilfe(immer) {
    if (!hilfeGebaut || (!hilfe.open && !immer)) return;
    const werte = seite.kern.hilfewerte();
    const schrift = hilfeschrift();
    const schluessel = JSON.stringify(werte) + schrift.familie + schrift.pixel;
    if (schluessel === letzteWerte) return;
    letzteWerte = schluessel;
    for (const span of hilfe.querySelectorAll("[data-wert]"))
      span.textContent = werte[span.dataset.wert] ?? "";
    for (const teil of hilfe.querySelectorAll("[data-wenn]"))
      teil.hidden = werte[teil.dataset.wenn] !== "ja";
    for (const teil of hilfe.querySelectorAll("[data-wenn-nicht]"))
      teil.hidden = werte[teil.dataset.wennNicht] === "ja";
    for (const ort of hilfe.querySelectorAll("[data-bild]"))
      ort.innerHTML = seite.kern.hilfebild(ort.dataset.bild, schrift.pixel, schrift.hoehe,
        schrift.oberlaenge, schrift.hoehe, schrift.familie, schrift.messen);
    passeFormelnAn();
  }
  // A formula breaks only between its parts; where a part is wider than its
  // line, the whole formula shrinks until that part fits, as the desktop's
  // Formel does. Measured all first, then set: one layout per pass, and a
  // second pass for what rounding left a little too wide.
  function passeFormelnAn() {
    if (!hilfe.open) return;
    const formeln = [...hilfe.querySelectorAll(".formel")];
    for (const f of formeln) f.style.fontSize = "";
    for (let durchgang = 0; durchgang < 3; ++durchgang) {
      const neu = formeln.map((f) => {
        const zeile = f.parentElement.closest("p, li, div") || hilfe;
        const stil = getComputedStyle(zeile);
        const platz = zeile.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
        let breitester = 0;
        for (const t of f.querySelectorAll(".teil"))
          breitester = Math.max(breitester, t.getBoundingClientRect().width);
        if (breitester <= platz || platz <= 0) return 0;
        return Math.floor(parseFloat(getComputedStyle(f).fontSize) * platz / breitester * 4) / 4;
      });
      if (!neu.some(Boolean)) return;
      formeln.forEach((f, i) => { if (neu[i]) f.style.fontSize = neu[i] + "px"; });
    }
  }
  window.addEventListener("resize", passeFormelnAn);
  // The help's pictures are laid out by the core; their labels' widths come
  // from the browser, in the font the pictures' SVG then names.
  const messleinwand = document.createElement("canvas").getContext("2d");
  function hilfeschrift() {
    const stil = getComputedStyle($("hilfeinhalt"));
    const pixel = Math.max(4, Math.round(parseFloat(stil.fontSize) || 14));
    const familie = stil.fontFamily || "sans-serif";
    const font = kursiv => (kursiv ? "italic " : "") + pixel + "px " + familie;
    messleinwand.font = font(false);
    const m = messleinwand.measureText("Hg");
    const oberlaenge = m.fontBoundingBoxAscent || pixel * 0.8;
    const hoehe = oberlaenge + (m.fontBoundingBoxDescent || pixel * 0.25);
    const messen = (text, kursiv) => {
      messleinwand.font = font(kursiv);
      return messleinwand.measureText(text).width;
    };
    return { pixel, familie, oberlaenge, hoehe, messen };
  }
  $("hilfeknopf").addEventListener("click", zeigeHilfe);
  $("hilfezu").addEventListener("click", () => hilfe.close());

  // ----- the drawing area's context menu ----------------------------------
  // A right click, a finger held on the figure, or the menu key opens the
  // desktop's menu of the figure; its entries do what the keys do.
  const menue = $("kontextmenue");
  const eintraege = [...menue.querySelectorAll("button")];
  let vorMenue = null;
  function oeffneMenue(x, y) {
    menue.querySelector('[data-aktion="schwarzweiss"]').setAttribute("aria-checked", String(seite.schwarzweiss));
    menue.querySelector('[data-aktion="spirale"]').setAttribute("aria-checked", String(seite.spirale));
    vorMenue = document.activeElement;
    menue.hidden = false;
    const b = menue.offsetWidth, h = menue.offsetHeight;
    menue.style.left = Math.max(0, Math.min(x, window.innerWidth - b)) + "px";
    menue.style.top = Math.max(0, Math.min(y, window.innerHeight - h)) + "px";
    eintraege[0].focus();
  }
  function schliesseMenue() {
    if (menue.hidden) return;
    menue.hidden = true;
    if (vorMenue && vorMenue.focus) vorMenue.focus();
  }
  canvas.addEventListener("contextmenu", (e) => {
    e.preventDefault();
    let x = e.clientX, y = e.clientY;
    if (!x && !y) { const r = canvas.getBoundingClientRect(); x = r.left + 20; y = r.top + 20; }
    oeffneMenue(x, y);
  });
  const aktionen = {
    kopieren: () => kopiere(),
    speichern: () => speichere(),
    drucken: () => drucke(),
    schwarzweiss: () => $("schwarzweiss").click(),
    spirale: () => $("spirale").click(),
    hilfe: () => zeigeHilfe(),
  };
  menue.addEventListener("click", (e) => {
    const knopf = e.target.closest("button");
    if (!knopf) return;
    schliesseMenue();
    aktionen[knopf.dataset.aktion]();
  });
  menue.addEventListener("keydown", (e) => {
    const i = eintraege.indexOf(document.activeElement);
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      const n = eintraege.length;
      eintraege[(i + (e.key === "ArrowDown" ? 1 : n - 1)) % n].focus();
    } else if (e.key === "Escape" || e.key === "Tab") {
      e.preventDefault();
      e.stopPropagation();
      schliesseMenue();
    }
  });
  document.addEventListener("pointerdown", (e) => { if (!menue.contains(e.target)) schliesseMenue(); }, true);

  // ----- keys, wherever the focus is ---------------------------------------
  document.addEventListener("keydown", (e) => {
    const strg = e.ctrlKey || e.metaKey;
    if (e.key === "F1") { e.preventDefault(); zeigeHilfe(); }
    else if (e.key === "F2") { e.preventDefault(); $("spirale").click(); }
    else if (e.key === "Escape" && hilfe.open) { e.preventDefault(); hilfe.close(); }
    else if (strg && !e.altKey && (e.key === "c" || e.key === "C")) {
      // Selected text keeps its own copy.
      const auswahl = window.getSelection();
      if (auswahl && !auswahl.isCollapsed && auswahl.toString()) return;
      e.preventDefault();
      kopiere();
    } else if (strg && !e.altKey && (e.key === "s" || e.key === "S")) { e.preventDefault(); speichere(); }
    else if (strg && !e.altKey && (e.key === "p" || e.key === "P")) { e.preventDefault(); drucke(); }
  });
  window.addEventListener("beforeprint", () => {
    if (!$("druckfigur").firstChild) {
      $("druckfigur").innerHTML = svgText();
      $("druckunterschrift").textContent = seite.kern.unterschrift();
    }
  });
  // WebKit leaves the canvas blank after printing, until the next change.
  window.addEventListener("afterprint", ganzNeu);

  // ----- the frame loop ----------------------------------------------------
  let letzteAdresszeit = 0;
  function bild(jetzt) {
    try {
      pruefeGroesse();
      simuliere(jetzt);
      if (seite.zeichnungFaellig) { seite.zeichnungFaellig = false; zeichne(); }
      // The address follows, but not every frame of a sweep.
      if (seite.adresseFaellig && !seite.kern.stand().simulation && adresseErlaubt(jetzt) &&
          jetzt - letzteAdresszeit > 250) {
        letzteAdresszeit = jetzt;
        schreibeAdresse();
      }
    } catch (e) {
      melde("Ein Fehler ist aufgetreten. Lade die Seite neu." + browsermeldung(e));
      throw e;
    }
    requestAnimationFrame(bild);
  }

  // Read-only status for tests and measurements.
  window.torlinenStand = function () {
    if (!seite.kern) return null;
    const s = seite.kern.stand();
    return {
      polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl, verkuerzung: s.verkuerzung,
      rot: rot.checked, farbig: farbig.checked, schwarzweiss: seite.schwarzweiss, spirale: seite.spirale,
      simulation: s.simulation, schritte: s.schritte, schrittweite: s.schrittweite,
      verzoegerung: verzoegerungsfeld.wert(),
      zeichnungen: seite.zeichnungen, letzteZeichnungMs: seite.letzteZeichnungMs,
      letzteKernMs: seite.letzteKernMs,
    };
  };

  // For script/bench: the redraws the native benchmark times, n of them back
  // to back in one task, as it loops (the browser's clock is too coarse for
  // one): "figure", another figure each time (the shortening one step away
  // and back); "redraw", the same figure again (the colour box on and off);
  // "step", the polygon count one step away and back. The mean ms in the
  // core alone and with the hand-over to the canvas; the figure is as before
  // afterwards.
  window.torlinenMessung = function (art, n) {
    if (!seite.kern || seite.kern.stand().simulation) return null;
    const s = seite.kern.stand();
    const l = seite.kern.leiste();
    // The next position on the track bar, within its range.
    const nachbar = (i, x) => x + (x < l.balken[i].maximum ? 1 : -1);
    let weg = false;
    const aendere = {
      figure: () => seite.kern.bewege(2, weg ? nachbar(2, s.verkuerzung) : s.verkuerzung),
      redraw: () => seite.kern.setzeHaken(rot.checked, weg !== farbig.checked),
      step: () => seite.kern.bewege(0, weg ? nachbar(0, s.polygonzahl) : s.polygonzahl),
    }[art];
    if (!aendere) return null;
    // An even count, so that the last change leads back to the figure as it was.
    const anzahl = 2 * Math.ceil(n / 2);
    const miss = (zeichnen) => {
      const beginn = performance.now();
      for (let i = 0; i < anzahl; ++i) {
        weg = !weg;
        aendere();
        zeichnen();
      }
      return (performance.now() - beginn) / anzahl;
    };
    const a = ansicht();
    const ergebnis = { kernMs: miss(() => kernbild(a)), zeichnungMs: miss(zeichne) };
    zeigeWerte();
    seite.leinwandGanz = true;
    zeichneBald();
    return ergebnis;
  };

  let TorlinenKernModul = null;
  TorlinenKern().then((modul) => {
    try { starte(modul); }
    catch (e) {
      melde("Die Lektion ließ sich nicht starten. Lade die Seite neu." + browsermeldung(e));
    }
  }, (e) => {
    melde("Die Seite konnte ihr Rechenwerk nicht starten. Nimm einen aktuellen Browser." + browsermeldung(e));
  });

  function starte(modul) {
    TorlinenKernModul = modul;
    seite.kern = new modul.Lektionsseite($("lektion").textContent);
    const w = liesAdresse(null);
    pruefeGroesse();
    zeigeLeiste();
    stelleEin(w);
    seite.kern.setzeSchrittweite(schrittweitenfeld.wert());
    zeichne();
    seite.zeichnungFaellig = false;
    requestAnimationFrame(bild);
  }
})();
