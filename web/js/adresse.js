// The address: what the figure's settings are, written after the '#' as
// they change, and read again when it opens or the user changes it. The
// core reads and writes its text; this keeps only the browser's side.
Torlinen.adresse = function (k) {
  let groesse = null; // {breite, hoehe} from the address, else the viewport decides
  // What a lesson of discovery hides; a teacher's link sets it, nothing on the page changes it.
  let verborgen = { ohneWerte: false, ohneAntworten: false };
  let hinweis = "";
  let faellig = false;
  let letzte = "";
  let letzteZeit = 0;

  // The page's wish, in the address's terms.
  function wunsch() {
    const s = k.kern.stand();
    const o = k.leiste.optionen();
    const w = {
      polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl, verkuerzung: s.verkuerzung,
      rot: o.rot, farbig: o.farbig, schwarzweiss: o.schwarzweiss, spirale: o.spirale, verfolgung: o.verfolgung,
      beamer: o.beamer,
    };
    if (groesse) { w.breite = groesse.breite; w.hoehe = groesse.hoehe; }
    w.ohneWerte = verborgen.ohneWerte;
    w.ohneAntworten = verborgen.ohneAntworten;
    return w;
  }

  // The address follows at once, but a browser takes only so many address
  // changes in a while (Chromium 200 in 10 s) and ignores the rest: a key
  // held down goes on in the frame loop, a few times a second, and a simulation
  // writes its last value when it stops.
  const zeiten = [];
  function erlaubt(jetzt) {
    while (zeiten.length && jetzt - zeiten[0] > 10000) zeiten.shift();
    return zeiten.length < 150;
  }

  function folge() {
    if (k.kern.stand().simulation || !erlaubt(performance.now())) faellig = true;
    else schreibe();
  }

  function folgeSpaeter() {
    faellig = true;
  }

  function schreibe() {
    faellig = false;
    zeiten.push(performance.now());
    const text = "#" + k.modul.adresstext(wunsch());
    letzte = text;
    // Against the address as it stands, which the user may have changed.
    if (text === location.hash) return;
    try { history.replaceState(null, "", text); } catch { /* file:// in some browsers */ }
  }

  // The whole address with the settings as they stand now, also in a simulation
  // or past the browser's limit, which would write it only later: the link
  // a user copies or scans is the figure they see, and the bar shows it too.
  function ganz() {
    schreibe();
    return location.href.split("#")[0] + letzte;
  }

  // With the core's state `s` as the frame left it; not every frame of a simulation.
  function imBild(jetzt, s) {
    if (faellig && !s.simulation && erlaubt(jetzt) && jetzt - letzteZeit > 250) {
      letzteZeit = jetzt;
      schreibe();
    }
  }

  // The whole figure the address asks for after `bisher` (the page's wish,
  // null on opening: a part that cannot be taken keeps what was shown).
  function lies(bisher) {
    const a = k.kern.adresse(location.hash || "", bisher);
    hinweis = a.hinweis;
    const w = a.wunsch;
    groesse = (typeof w.breite === "number") ? { breite: w.breite, hoehe: w.hoehe } : null;
    verborgen = { ohneWerte: w.ohneWerte, ohneAntworten: w.ohneAntworten };
    return w;
  }

  // In the core's one order, as the desktop takes its command line: the
  // size is the page's (the drawing area's CSS size) and comes first.
  function stelleEin(w) {
    k.groesse.pruefe();
    k.kern.stelleEin(w);
    k.leiste.stelleEin(w);
    // A broken lesson file first, as the window shows it; then the address.
    k.melde([k.leiste.fehler(), hinweis].filter(Boolean).join(" – "));
    k.geaendert();
  }

  window.addEventListener("hashchange", () => {
    if (location.hash === letzte) return;
    k.simulation.stoppe();
    stelleEin(lies(wunsch()));
  });

  return { groesse: () => groesse, verborgen: () => verborgen, folge, folgeSpaeter, imBild, ganz, lies,
           stelleEin };
};
