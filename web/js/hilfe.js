// The help: the core turns its text into HTML once, fills in the figure's
// values and draws its pictures; this opens and closes the dialog, measures
// the labels' font and shrinks a formula that is wider than its line.
Torlinen.hilfe = function (k) {
  const { $ } = Torlinen.dom;
  const hilfe = $("hilfe");
  const inhalt = $("hilfeinhalt");
  let gebaut = false;
  let mitAntworten = true; // as it was built
  let letzteWerte = "";
  let letzteBilder = "";

  function zeige() {
    if (!k.kern.leiste().hatHilfe) return;
    // Built again when a teacher's link hides the answers or shows them.
    const antworten = !k.adresse.verborgen().ohneAntworten;
    if (!gebaut || antworten !== mitAntworten) {
      inhalt.innerHTML = k.modul.hilfeHtml($("hilfequelle").textContent, antworten);
      gebaut = true;
      mitAntworten = antworten;
      letzteWerte = "";
      letzteBilder = "";
    }
    aktualisiere(true);
    if (!hilfe.open) {
      if (typeof hilfe.showModal === "function") hilfe.show();
      else hilfe.setAttribute("open", "");
    }
    passeFormelnAn();
    $("hilfezu").focus();
  }

  // Whether Escape closed it.
  function schliesse() {
    if (!hilfe.open) return false;
    hilfe.close();
    return true;
  }

  function aktualisiere(immer) {
    if (!gebaut || (!hilfe.open && !immer)) return;
    const werte = k.kern.hilfewerte();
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
    // A verdict on the pupil's own setting says nothing about the next one.
    for (const feld of hilfe.querySelectorAll("input[data-lebendig]"))
      if (feld.dataset.stand !== undefined && feld.dataset.stand !== werte[feld.dataset.lebendig]) {
        $(feld.id + "r").textContent = "";
        delete feld.dataset.stand;
      }
    // A sweep changes the polygon count at every frame, which no picture shows.
    const bilder = [werte.n, werte.prozent, werte.r, schrift.familie, schrift.pixel,
      schrift.hoehe, schrift.oberlaenge].join("|");
    if (bilder !== letzteBilder) {
      letzteBilder = bilder;
      for (const ort of hilfe.querySelectorAll("[data-bild]"))
        ort.innerHTML = k.kern.hilfebild(ort.dataset.bild, schrift.pixel, schrift.hoehe,
          schrift.oberlaenge, schrift.hoehe, schrift.familie, schrift.messen);
    }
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

  // The pictures are laid out by the core; their labels' widths come from
  // the browser, in the font the pictures' SVG then names.
  const messleinwand = document.createElement("canvas").getContext("2d");
  function hilfeschrift() {
    const stil = getComputedStyle(inhalt);
    const pixel = Math.max(4, Math.round(parseFloat(stil.fontSize) || 14));
    const familie = stil.fontFamily || "sans-serif";
    const font = (kursiv) => (kursiv ? "italic " : "") + pixel + "px " + familie;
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

  // An answer field: Enter or "Prüfen" hands what was typed to the core's
  // checker; the line under it (aria-live) says the verdict, and the keys
  // stay in the field, to mend the answer.
  function pruefe(feld) {
    const antwort = k.kern.pruefeAntwort(feld.dataset.feld, feld.value);
    $(feld.id + "r").textContent = antwort.text;
    if (feld.dataset.lebendig) feld.dataset.stand = k.kern.hilfewerte()[feld.dataset.lebendig] ?? "";
  }
  inhalt.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || !e.target.matches("input.antwort")) return;
    e.preventDefault();
    pruefe(e.target);
  });
  // A link of the contents: its heading to the top, under the dialog's
  // sticky title, and the focus there, so that a screen reader reads on
  // from it. The address stays: its part after "#" holds the settings.
  inhalt.addEventListener("click", (e) => {
    const verweis = e.target.closest("nav a[href^='#']");
    if (!verweis) return;
    e.preventDefault();
    const ziel = document.getElementById(verweis.getAttribute("href").slice(1));
    if (!ziel) return;
    const kopf = hilfe.querySelector(".hilfekopf");
    hilfe.scrollTop += ziel.getBoundingClientRect().top -
      (kopf ? kopf.getBoundingClientRect().bottom : hilfe.getBoundingClientRect().top) - 4;
    ziel.focus({ preventScroll: true });
  });
  inhalt.addEventListener("click", (e) => {
    const knopf = e.target.closest("button.pruefen");
    if (!knopf) return;
    const feld = $(knopf.dataset.fuer);
    pruefe(feld);
    feld.focus();
  });

  window.addEventListener("resize", passeFormelnAn);
  $("hilfeknopf").addEventListener("click", zeige);
  $("hilfezu").addEventListener("click", () => hilfe.close());

  return { zeige, schliesse, aktualisiere };
};
