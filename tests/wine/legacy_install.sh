# A player of the Legacy Collection under Wine: the prefix has no game key;
# Steam's keys (written with `reg add`) lead through libraryfolders.vdf to a
# library on drive E, whose app manifest names the game's folder. Then the
# EA app's folder in Program Files, with Steam's key gone. Each time
# Pelagrim.exe is started by winedriver.exe, which waits for the filled main
# window and closes it; the settings file must then name the folder found.
#
# Sourced by run.sh after the platform checks, before the game key exists;
# uses its CROSS, NATIVE, OUT, WORK, PREFIX, DRIVE_C, run_as and wine_run.

legacy_run() {  # legacy_run NAME EXPECTED_FOLDER
  local dir=$DRIVE_C/Legacy-$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$CROSS/src/platform/win32/Pelagrim.exe" "$CROSS/tools/winedriver/winedriver.exe" "$dir/"
  [ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$dir"
  if ! (cd "$dir" && wine_run timeout 300 wine "C:\\Legacy-$1\\winedriver.exe" --timing \
        "C:\\Legacy-$1\\Pelagrim.exe" >"$OUT/legacy-$1.txt" 2>&1); then
    cat "$OUT/legacy-$1.txt"
    echo "Legacy Collection ($1): Pelagrim.exe did not come to its main window and end"
    exit 1
  fi
  local found
  found=$(tr -d '\r' <"$dir/Pelagrim.ini" | sed -n 's/^SimsPath = //p')
  if [ "$found" != "$2" ]; then
    cat "$OUT/legacy-$1.txt" "$dir/Pelagrim.ini"
    echo "Legacy Collection ($1): SimsPath is '$found', expected '$2'"
    exit 1
  fi
  grep -q '^list .* rows=[1-9]' "$OUT/legacy-$1.txt" || {
    cat "$OUT/legacy-$1.txt"
    echo "Legacy Collection ($1): the game's lists stayed empty"
    exit 1
  }
  echo "Legacy Collection ($1): found $found"
}

echo "== Legacy Collection installs (no game key)"
"$NATIVE/tools/samplegame/pelagrim-samplegame" "$OUT/legacy-steam" --preset healthy \
  --install steam >/dev/null
legacy_e=$WORK/legacy-drive-e
mkdir -p "$legacy_e"
cp -r "$OUT/legacy-steam/SteamLibrary" "$legacy_e/"
ln -sfn "$legacy_e" "$PREFIX/dosdevices/e:"
steam="$DRIVE_C/Program Files (x86)/Steam/steamapps"
mkdir -p "$steam"
printf '"libraryfolders"\r\n{\r\n\t"0"\r\n\t{\r\n\t\t"path"\t\t"C:\\\\Program Files (x86)\\\\Steam"\r\n\t}\r\n\t"1"\r\n\t{\r\n\t\t"path"\t\t"E:\\\\SteamLibrary"\r\n\t}\r\n}\r\n' \
  >"$steam/libraryfolders.vdf"
[ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$legacy_e" "$DRIVE_C/Program Files (x86)/Steam"
wine_run wine reg delete 'HKLM\Software\Maxis' /f /reg:32 >/dev/null 2>&1 || true
wine_run wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ \
  /d 'c:/program files (x86)/steam' /f >/dev/null
wine_run wine reg add 'HKLM\SOFTWARE\Valve\Steam' /v InstallPath /t REG_SZ \
  /d 'C:\Program Files (x86)\Steam' /f /reg:32 >/dev/null
legacy_run steam 'E:\SteamLibrary\steamapps\common\The Sims Legacy\'

"$NATIVE/tools/samplegame/pelagrim-samplegame" "$OUT/legacy-ea" --preset healthy --install ea \
  >/dev/null
mkdir -p "$DRIVE_C/Program Files/EA Games"
cp -r "$OUT/legacy-ea/Program Files/EA Games/The Sims Legacy" "$DRIVE_C/Program Files/EA Games/"
[ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$DRIVE_C/Program Files/EA Games"
wine_run wine reg delete 'HKCU\Software\Valve\Steam' /f >/dev/null
wine_run wine reg delete 'HKLM\SOFTWARE\Valve\Steam' /f /reg:32 >/dev/null
legacy_run ea 'C:\Program Files\EA Games\The Sims Legacy\'
wine_run wineserver -w
