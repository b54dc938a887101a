// The controls' rules: the page step, the auto-repeat's times, the wheel's
// notch, the number fields' ranges, the sweep's cap.
Torlinen.regeln = function () {
  return {
    seitenschritt: 5,
    ersteWiederholungMs: 400,
    wiederholungMs: 100,
    hoechstensRueckstand: 100,
    felder: { verzoegerung: { minimum: 1, maximum: 50 }, schrittweite: { minimum: 0, maximum: 20 } },
  };
};
