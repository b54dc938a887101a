// ESLint's rules for the page's script (web/js), run by the test lint_seite
// with the versions tests/web's lock file pins: ESLint's recommended rules
// and a few that keep the files as they are written. Each file is a plain
// script that adds its part to Torlinen, which einbetten.cmake declares
// around them all, beside the core's TorlinenKern, the QR code library's
// TorlinenQr and the browser's names.
"use strict";
const js = require("@eslint/js");
const globals = require("globals");

module.exports = [
  {
    files: ["js/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "script",
      globals: { ...globals.browser, Torlinen: "readonly", TorlinenKern: "readonly", TorlinenQr: "readonly" },
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      ...js.configs.recommended.rules,
      eqeqeq: "error",
      "no-var": "error",
      "prefer-const": "error",
      "no-shadow": "error",
      "no-implicit-globals": "error",
      "no-unused-vars": ["error", { args: "after-used", caughtErrors: "all" }],
      "no-use-before-define": ["error", { functions: false, classes: true, variables: true }],
    },
  },
];
