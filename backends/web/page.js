// Starts the game on the page: checks for WebAssembly, loads the two font faces and the module
// together, and holds main() until the fonts are ready so the first frame is drawn in them.
(function() {
  'use strict';
  var api = window.roomescape = window.roomescape || {};
  api.loadStartedAt = performance.now();

  function show(id) {
    var loading = document.getElementById('loading');
    if (loading) loading.hidden = true;
    document.getElementById(id).hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    api.failure = 'no-webassembly';
    show('nowasm');
    return;
  }

  // The same DejaVu Sans the desktop embeds, regular and bold, under one family name.
  function loadFonts() {
    if (typeof FontFace !== 'function' || !document.fonts) return Promise.resolve(false);
    var faces = [
      new FontFace('RoomEscape Sans', 'url(fonts/DejaVuSans.ttf)', {weight: 'normal'}),
      new FontFace('RoomEscape Sans', 'url(fonts/DejaVuSans-Bold.ttf)', {weight: 'bold'}),
    ];
    return Promise.all(faces.map(function(f) {
      return f.load().then(function(loaded) { document.fonts.add(loaded); });
    })).then(function() { return true; });
  }
  var fonts = loadFonts().then(function(ok) {
    api.fontsLoaded = ok;
  }, function(err) {
    api.fontsLoaded = false;
    console.warn('roomescape: fonts not loaded, using the browser\'s sans-serif: ' + err);
  });

  window.Module = {
    canvas: document.getElementById('game'),
    preRun: [function() {
      addRunDependency('fonts');
      fonts.then(function() { removeRunDependency('fonts'); });
    }],
    onAbort: function(what) {
      api.failure = String(what);
      show('failed');
    },
  };

  // Phones that allow it keep the game sideways; others show the "turn your device" prompt.
  if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function() {});

  var script = document.createElement('script');
  script.src = 'roomescape.js';
  script.async = true;
  script.onerror = function() {
    api.failure = 'roomescape.js not loaded';
    show('failed');
  };
  document.body.appendChild(script);
})();
