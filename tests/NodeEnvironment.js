// Linked into the WebAssembly test programs: they see node's environment
// (the settings ctest gives each test), as native test programs do theirs.
Module['preRun'] = (Module['preRun'] || []).concat([function () { Object.assign(ENV, process.env); }]);
