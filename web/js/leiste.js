// The side panel as the lesson's script set it: the groups it shows, the
// track bars' names, ranges and value labels, the inputs, the check boxes
// and the description. The core holds every value; this shows what it says.
Torlinen.leiste = function (k) {
  const { $, schreibeText, schreibeAttribut, schreibeWert, schreibeStil } = Torlinen.dom;
  // The three track bars, as the core numbers them, by the names of their
  // groups and of their values in the core's state.
  const NAMEN = ["polygonzahl", "eckenzahl", "verkuerzung"];
  const balken = NAMEN.map((_, i) => $("balken" + i));
  const werte = NAMEN.map((_, i) => $("wert" + i));
  const canvas = $("figur");
  const rot = $("rot");
  const farbig = $("farbig");
  const spirale = $("spirale");
  const verfolgung = $("verfolgung");
  const schwarzweiss = $("schwarzweiss");
  const beamer = $("beamer");
  let fehler = "";
  let gezeigt = [null, null, null]; // the bars' positions whose labels are shown

  function zeige() {
    const l = k.kern.leiste();
    $("titel").textContent = l.titel || "Torlinen";
    l.balken.forEach((b, i) => {
      $("gruppe" + i).hidden = !l.sichtbar[NAMEN[i]];
      const r = balken[i];
      r.min = b.minimum;
      r.max = b.maximum;
      r.value = b.position;
      $("name" + i).textContent = b.name;
      r.setAttribute("aria-label", b.name);
      $("stufe" + i).setAttribute("aria-label", b.name + " ändern");
    });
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
    zeigeBeschreibung(l.beschreibung);
    fehler = l.fehler;
    gezeigt = [null, null, null];
    zeigeWerte();
  }

  // The script's lines, a blank one between paragraphs.
  function zeigeBeschreibung(zeilen) {
    const text = $("beschreibungstext");
    text.replaceChildren();
    let absatz = null;
    for (const zeile of zeilen) {
      if (!zeile.trim()) { absatz = null; continue; }
      if (!absatz) { absatz = document.createElement("p"); text.appendChild(absatz); }
      else absatz.appendChild(document.createTextNode(" "));
      absatz.appendChild(document.createTextNode(zeile));
    }
  }

  // The value labels, the bars' positions and what a screen reader says of
  // each bar and of the figure, from the core's state `s` (stand()); only
  // what differs is written, and a label's text is asked for only when its
  // bar moved, since it says nothing but the bar's value.
  function zeigeWerte(s = k.kern.stand()) {
    NAMEN.forEach((name, i) => {
      const lage = s[name];
      schreibeWert(balken[i], lage);
      if (lage === gezeigt[i]) return;
      gezeigt[i] = lage;
      const text = k.kern.werttext(i);
      schreibeText(werte[i], text);
      schreibeAttribut(balken[i], "aria-valuetext", text);
    });
    schreibeAttribut(canvas, "aria-description", k.kern.beschreibung());
  }

  // A bar back where the core has it, when it did not take a move.
  function zeigeLage(i) {
    schreibeWert(balken[i], k.kern.leiste().balken[i].position);
  }

  // The boxes as a wish (the address's) asks; the core has taken the colours.
  function stelleEin(w) {
    rot.checked = w.rot;
    farbig.checked = w.farbig;
    schwarzweiss.checked = w.schwarzweiss;
    spirale.checked = w.spirale;
    verfolgung.checked = w.verfolgung;
    beamer.checked = w.beamer;
    zeigeBeamer();
    // A lesson of discovery: the labels' places stay, so nothing else moves.
    for (const wert of werte) schreibeStil(wert, "visibility", w.ohneWerte ? "hidden" : "");
  }

  // The page's own switches as the lesson starts: the arm, the curves and black and white off.
  function schalteAus() {
    spirale.checked = false;
    verfolgung.checked = false;
    schwarzweiss.checked = false;
  }

  function optionen() {
    return { rot: rot.checked, farbig: farbig.checked, schwarzweiss: schwarzweiss.checked,
             spirale: spirale.checked, verfolgung: verfolgung.checked, beamer: beamer.checked };
  }

  function haken() {
    k.kern.setzeHaken(rot.checked, farbig.checked);
    k.geaendert();
  }
  rot.addEventListener("change", haken);
  farbig.addEventListener("change", haken);
  spirale.addEventListener("change", () => k.geaendert());
  verfolgung.addEventListener("change", () => k.geaendert());
  // The projector's view is the core's: its lines and palette, and the
  // panel's measures (seite.css multiplies each by the factor).
  const wurzel = document.documentElement.style;
  wurzel.setProperty("--beamermass", String(k.regeln.beamer.mass));
  wurzel.setProperty("--beamerschrift", k.regeln.beamer.schrift + "px");
  function zeigeBeamer() {
    document.documentElement.classList.toggle("beamer", beamer.checked);
  }
  beamer.addEventListener("change", () => {
    k.kern.setzeBeamer(beamer.checked);
    zeigeBeamer();
    k.geaendert();
  });
  // Black and white concerns only files and print.
  schwarzweiss.addEventListener("change", () => k.adresse.folge());

  return { zeige, zeigeWerte, zeigeLage, stelleEin, schalteAus, optionen, fehler: () => fehler };
};
