// The figure for a whole class: "Link kopieren" puts the page's address with
// every setting on the clipboard, and where the page comes from a server,
// "QR-Code" shows that address as a code that thirty tablets can scan from
// a projector. The address comes from the address part (the core writes
// it), the code from the library bundled with the page (TorlinenQr).
Torlinen.teilen = function (k) {
  const { $ } = Torlinen.dom;
  const hinweis = $("linkhinweis");
  const feld = $("linkfeld");
  const qrknopf = $("qrknopf");
  const dialog = $("qrdialog");
  const bild = $("qrbild");
  const adresse = $("qradresse");
  const qrhinweis = $("qrhinweis");
  // Scanned from the back of a classroom off a projector, a code needs about
  // this many of the screen's own pixels a side; more where the window has room.
  const MINDESTENS = 600;
  // The white a reader needs around a code: four modules on every side.
  const RAND = 4;
  // What the dialog keeps free of the window's sides, in CSS pixels; it may
  // take the whole height, which a projector's 720 lines need.
  const ABSTAND = 16;
  const DATEI =
    "Einen QR-Code gibt es nur, wenn die Seite von einem Server kommt (http:// oder https://). Als Datei geöffnet, " +
    "lässt sich ihr Link auf anderen Geräten nicht öffnen: Lege die Datei auf einen Webserver der Schule. " +
    "„Link kopieren“ geht auch hier.";
  let code = null;
  let vorDialog = null;
  let ausblenden = 0;

  // The address under the code breaks only after one of its separators, so
  // that a pupil copying it by hand never reads "0," and "1" on two lines.
  function zeigeAdresse(text) {
    adresse.replaceChildren();
    for (const teil of text.split(/(?<=[/?#&])/)) adresse.append(teil, document.createElement("wbr"));
  }

  // The address is percent-encoded ASCII; should a browser hand out anything
  // else, the code carries its UTF-8, as every phone's reader expects.
  TorlinenQr.stringToBytes = TorlinenQr.stringToBytesFuncs["UTF-8"];

  function sage(text, mitFeld) {
    clearTimeout(ausblenden);
    hinweis.textContent = text;
    feld.hidden = !mitFeld;
    if (text) hinweis.scrollIntoView({ block: "nearest" });
  }

  function markiere() {
    feld.select();
    feld.setSelectionRange(0, feld.value.length);
  }

  // Nothing else changes: the address is only shown, ready to be copied.
  function vonHand(text, warum) {
    sage(warum + " Der Link steht markiert darunter: Kopiere ihn mit Strg+C, auf einem Tablet mit langem Drücken.", true);
    feld.value = text;
    feld.focus();
    markiere();
  }

  async function kopiereLink() {
    const text = k.adresse.ganz();
    if (!window.isSecureContext || !navigator.clipboard || typeof navigator.clipboard.writeText !== "function") {
      vonHand(text, "Der Browser lässt die Seite hier nichts in die Zwischenablage legen (nur über https:// oder als " +
        "Datei).");
      return;
    }
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      vonHand(text, "Der Browser hat der Seite die Zwischenablage nicht erlaubt.");
      return;
    }
    sage("Der Link zu dieser Figur ist in der Zwischenablage.", false);
    ausblenden = setTimeout(() => sage("", false), 8000);
  }

  function vomServer() {
    return location.protocol === "http:" || location.protocol === "https:";
  }

  // The name of this very machine, which no pupil's tablet reaches.
  function nurHier() {
    const h = location.hostname.toLowerCase();
    return h === "localhost" || h.endsWith(".localhost") || /^127\./.test(h) || h === "[::1]" || h === "0.0.0.0";
  }

  // The smallest code that holds the text: level M takes a smudge on the
  // screen, L holds the longest addresses; null where even that is too short.
  function codiere(text) {
    for (const stufe of ["M", "L"]) {
      try {
        const qr = TorlinenQr(0, stufe);
        qr.addData(text, "Byte");
        qr.make();
        return qr;
      } catch {
        // Longer than the largest code of this level.
      }
    }
    return null;
  }

  function setze(m, n, f) {
    const breite = (n * m) / f + "px";
    bild.width = n * m;
    bild.height = n * m;
    bild.style.width = breite;
    adresse.style.width = breite;
    bild.style.height = breite;
  }

  // Whole screen pixels per module, at least MINDESTENS for the whole code
  // and as many more as the window has room for without scrolling; the
  // address under it wraps at the code's width, so a few passes settle it.
  function passeAn() {
    if (!code || !dialog.open) return;
    const f = window.devicePixelRatio || 1;
    const n = code.getModuleCount() + 2 * RAND;
    const kleinste = Math.ceil(MINDESTENS / n);
    let m = kleinste;
    setze(m, n, f);
    for (let durchgang = 0; durchgang < 3; ++durchgang) {
      const rahmen = dialog.offsetWidth - dialog.clientWidth;
      const frei = Math.min(
        document.documentElement.clientWidth - ABSTAND - (dialog.scrollWidth + rahmen),
        document.documentElement.clientHeight - (dialog.scrollHeight + rahmen));
      const neu = Math.max(kleinste, Math.floor((((n * m) / f + frei) * f) / n));
      if (neu === m) break;
      m = neu;
      setze(m, n, f);
    }
    male(m);
  }

  function male(m) {
    const g = bild.getContext("2d");
    g.fillStyle = "#fff";
    g.fillRect(0, 0, bild.width, bild.height);
    g.fillStyle = "#000";
    const anzahl = code.getModuleCount();
    for (let zeile = 0; zeile < anzahl; ++zeile)
      for (let spalte = 0; spalte < anzahl; ++spalte)
        if (code.isDark(zeile, spalte)) g.fillRect((spalte + RAND) * m, (zeile + RAND) * m, m, m);
  }

  function zeigeCode() {
    if (!vomServer()) {
      sage(DATEI, false);
      return;
    }
    const text = k.adresse.ganz();
    code = codiere(text);
    if (!code) {
      sage("Die Adresse dieser Seite ist zu lang für einen QR-Code (" + text.length + " Zeichen, ein Code fasst " +
        "höchstens 2953). Öffne die Seite unter einer kürzeren Adresse, etwa ohne den Teil nach „?“, oder gib " +
        "den Link mit „Link kopieren“ weiter.", false);
      return;
    }
    sage("", false);
    zeigeAdresse(text);
    const hier = nurHier();
    qrhinweis.hidden = !hier;
    qrhinweis.textContent = hier ? "„" + location.hostname + "“ ist dieses Gerät selbst: Die Tablets der Klasse " +
      "finden die Seite unter dieser Adresse nicht. Öffne sie über den Namen oder die Adresse des Servers im Schulnetz." : "";
    vorDialog = document.activeElement;
    if (typeof dialog.showModal === "function") dialog.showModal();
    else dialog.setAttribute("open", "");
    passeAn();
    $("qrzu").focus();
  }

  function schliesse() {
    if (dialog.open) dialog.close();
  }

  $("linkkopieren").addEventListener("click", kopiereLink);
  qrknopf.addEventListener("click", zeigeCode);
  $("qrzu").addEventListener("click", schliesse);
  // The copy by hand is the field's own, not the figure's (Strg+C elsewhere),
  // and the field shows the address as it is when the user comes back to it.
  feld.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && (e.key === "c" || e.key === "C" || e.key === "Insert")) e.stopPropagation();
  });
  feld.addEventListener("focus", () => {
    feld.value = k.adresse.ganz();
    markiere();
  });
  feld.addEventListener("click", markiere);
  // In the dialog, the keys are the dialog's: Escape closes it (also where
  // the help is open behind it), Strg+C copies the address's selected text.
  dialog.addEventListener("keydown", (e) => {
    e.stopPropagation();
    if (e.key === "Escape") {
      e.preventDefault();
      schliesse();
    }
  });
  dialog.addEventListener("close", () => {
    code = null;
    if (vorDialog && vorDialog.focus) vorDialog.focus();
    vorDialog = null;
  });
  window.addEventListener("resize", passeAn);
  // A window moved to a screen of another scale needs other whole pixels.
  (function folgeDichte() {
    matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", () => {
      passeAn();
      folgeDichte();
    }, { once: true });
  })();
  // Why the code is missing here, before anyone presses the button (the
  // tooltip, which a screen reader reads as the button's description).
  if (!vomServer())
    qrknopf.title = "Nur wenn die Seite von einem Server kommt: Als Datei geöffnet, können andere Geräte ihren Link nicht öffnen.";

  return { kopiereLink, zeigeCode, schliesse };
};
