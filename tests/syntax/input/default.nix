# Package and development shell for the highlighter.
{ pkgs ? import <nixpkgs> { }
, lib ? pkgs.lib
, withTools ? true
, ...
}@args:

let
  version = "1.4.0";
  src = lib.cleanSource ./.;
  /* Qt modules we link against.
     FIXME: split out the QML plug-in */
  qtDeps = with pkgs.qt6; [ qtbase qtdeclarative ];
  mkFlag = name: enabled: "-DLEXORA_${lib.toUpper name}=${if enabled then "ON" else "OFF"}";
  themesDir = ../data/themes;
  homepage = https://example.com/lexora;
  jobs = builtins.length (builtins.attrNames args) * 2 + 0.5;
in
pkgs.stdenv.mkDerivation rec {
  pname = "lexora";
  inherit version src;
  inherit (pkgs) zlib;

  nativeBuildInputs = [ pkgs.cmake pkgs.ninja pkgs.qt6.wrapQtAppsHook ];
  buildInputs = qtDeps ++ lib.optionals withTools [ pkgs.python3-minimal ];

  cmakeFlags = [
    (mkFlag "tools" withTools)
    "-DCMAKE_BUILD_TYPE=Release"
    "-DLEXORA_THEMES=${themesDir}"
  ];

  env.NIX_CFLAGS_COMPILE = toString [ "-O2" "-Wno-deprecated" ];

  postInstall = ''
    mkdir -p $out/share/lexora
    cp -r ${./data}/syntax $out/share/lexora/
    # keep a literal ''${version} and two quotes: '''
    echo "built ${pname} ${version}" > $out/share/lexora/VERSION
  '';

  doCheck = pkgs.stdenv.buildPlatform == pkgs.stdenv.hostPlatform;
  checkPhase = "ctest --output-on-failure -j${toString jobs}";

  passthru.tests = {
    version = pkgs.runCommand "lexora-version" { } ''
      ${placeholder "out"}/bin/lexora --version | grep -q ${version} && touch $out
    '';
  };

  meta = with lib; {
    description = "Syntax highlighting engine for Qt 6 applications";
    inherit homepage;
    license = licenses.mit;
    platforms = platforms.unix;
    maintainers = [ ];
    broken = !(versionAtLeast pkgs.qt6.qtbase.version "6.4");
  };
}
