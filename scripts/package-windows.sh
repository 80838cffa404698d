#!/usr/bin/env bash
# The Windows programs for surveyors, in one zip:
#
#   scripts/package-windows.sh            -> build-mingw/KOORDEX-quasimod-windows.zip
#
# KOORDEX.exe, quasimod_2008R.exe, the model file quasimod_2008R.bin, koordex-batch.exe and
# quasimod-batch.exe side by side, the sample lists in przyklady\, and CZYTAJ.txt (how to
# start, where the lists go, which model is inside and its credit). The executables come
# from the MinGW build (build-mingw/, made by scripts/windows-test.sh, which this runs when
# they are missing), stripped of their debugging symbols; the model from the Linux build
# (LINUX_BUILD, default build/). The zip is the same bytes for the same inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/packages.sh
install_missing_packages binutils-mingw-w64-x86-64 zip python3
windows_build="$root/build-mingw"
linux_build="${LINUX_BUILD:-$root/build}"
zip_file="$windows_build/KOORDEX-quasimod-windows.zip"

programs=(KOORDEX quasimod_2008R koordex-batch quasimod-batch)
for program in "${programs[@]}"; do
  if [ ! -f "$windows_build/bin/$program.exe" ]; then
    echo "== The Windows programs are missing: building them (scripts/windows-test.sh)"
    bash scripts/windows-test.sh
    break
  fi
done
model="$linux_build/bin/quasimod_2008R.bin"
if [ ! -f "$model" ]; then
  cmake --build "$linux_build" -j"$(nproc)" --target quasimod-default-model >/dev/null
fi

staging=$(mktemp -d "${TMPDIR:-/tmp}/package-windows-XXXXXX")
trap 'rm -rf "$staging"' EXIT
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$staging/$program.exe" "$windows_build/bin/$program.exe"
done
# strip writes the time of day into each header: a fixed one instead, and the header's
# checksum computed again.
python3 - "$staging"/*.exe <<'PYTHON'
import struct, sys
for name in sys.argv[1:]:
    data = bytearray(open(name, "rb").read())
    header = struct.unpack_from("<I", data, 0x3C)[0]
    struct.pack_into("<I", data, header + 8, 1339416000)  # TimeDateStamp: 2012-06-11 12:00 UTC
    checksum_at = header + 24 + 64
    struct.pack_into("<I", data, checksum_at, 0)
    padded = data + b"\0" * (len(data) % 2)
    total = 0
    for (word,) in struct.iter_unpack("<H", padded):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    struct.pack_into("<I", data, checksum_at, (total & 0xFFFF) + len(data))
    open(name, "wb").write(data)
PYTHON
cp "$model" "$staging/"
mkdir -p "$staging/przyklady/quasimod_2008R" "$staging/przyklady/KOORDEX"
cp samples/geoid/* "$staging/przyklady/quasimod_2008R/"
cp samples/etrf/* "$staging/przyklady/KOORDEX/"

# The model and its credit: the national grid's own line when the model is built from it.
if [ -f data/geoid/CREDIT.txt ]; then
  credit=$(tr -d '\r' <data/geoid/CREDIT.txt | sed -n 1p)
  model_text="Model w pliku quasimod_2008R.bin zbudowano z krajowego modelu quasi-geoidy
PL-geoid-2011 (wysokości normalne w układzie Kronstadt'86 nad elipsoidą GRS80
w ETRF2000-PL), opublikowanego przez GUGiK. Na lądzie Polski model podaje wartości
modelu krajowego; poza nim (morze, kraje sąsiednie) węzły uzupełniono z globalnego
modelu EGM96 dopasowanego do modelu krajowego - tam wyniki są tylko przybliżone
i nie nadają się do prac geodezyjnych.

Model udostępniono na licencji Creative Commons Uznanie autorstwa 4.0; kto przekazuje
go dalej, przekazuje z nim tę informację:

  $credit"
else
  model_text="Model w pliku quasimod_2008R.bin jest próbkowany z globalnego modelu geoidy
EGM96 i zastępuje model krajowy, od którego różni się o kilka decymetrów: nie nadaje się
do prac geodezyjnych. Model krajowy można wstawić w jego miejsce (plik o tej samej
nazwie, obok programu)."
fi

{
  printf '\xEF\xBB\xBF'  # UTF-8, as Notepad recognises it
  cat <<TEXT
KOORDEX i quasimod_2008R dla Windows
====================================

W archiwum:
  quasimod_2008R.exe   wysokości elipsoidalne i normalne (Kronstadt'86) z modelem
                       quasi-geoidy, w układach ETRF89, ETRF2005 i ETRF2000
  quasimod_2008R.bin   model quasi-geoidy dla quasimod_2008R.exe
  KOORDEX.exe          transformacje współrzędnych XYZ między ETRF89, ETRF2005
                       i ETRF2000, z wykazami BLH, PUW 1992 i PL-2000
  quasimod-batch.exe,  te same obliczenia z wiersza poleceń
  koordex-batch.exe
  przyklady\\           przykładowe wykazy obu programów

JAK URUCHOMIĆ
Rozpakuj archiwum do dowolnego folderu, np. C:\\Geodezja\\Obiekt1, i uruchom program
dwukrotnym kliknięciem. Programy nie wymagają instalacji ani żadnych dodatkowych
bibliotek; działają w 64-bitowym Windows 10 i 11.

GDZIE LEŻĄ WYKAZY
Folderem roboczym programu jest folder, w którym leży sam program: tam program szuka
wykazów wejściowych (quasimod_2008R: bl, blh_e, blh_n; KOORDEX: XYZ_1989, XYZ_2005,
XYZ_2000) i tam zapisuje wykazy wynikowe. Wielkość liter w nazwach nie ma znaczenia.
Pasek stanu okna pokazuje folder roboczy. Plik quasimod_2008R.bin musi leżeć obok
quasimod_2008R.exe. Aby wypróbować programy, skopiuj wykazy z folderów
przyklady\\quasimod_2008R i przyklady\\KOORDEX obok programów i naciśnij OBLICZAJ.
Kliknięcie pola wykazu otwiera go w edytorze, INFO otwiera pomoc.

WYKAZ PL-2000
KOORDEX zapisuje na życzenie (pozycje od "PL-2000" do "wszystkie trzy" listy
"dodatkowe wykazy wynikowe"; koordex-batch --extra puw2000 lub all) wykaz
xy2000_1989, xy2000_2005 lub xy2000_2000: współrzędne x, y w układzie PL-2000
(strefy 5, 6, 7 i 8 o południkach 15, 18, 21 i 24 stopni; y zaczyna się numerem
strefy), numer strefy, zniekształcenie długości w cm/km i zbieżność południków
w gradach. Punkt na granicy stref należy do strefy 6 (16 st. 30' i 19 st. 30')
albo 7 (22 st. 30').

MODEL QUASI-GEOIDY
$model_text
TEXT
} | sed 's/$/\r/' >"$staging/CZYTAJ.txt"

# Fixed times and order: the same inputs give the same zip.
rm -f "$zip_file"
(cd "$staging" && find . -exec touch -h -d '2012-06-11 12:00:00' {} + &&
   find . -type f | LC_ALL=C sort | sed 's|^\./||' | TZ=UTC zip -q -X -D "$zip_file" -@)
echo "$zip_file ($(du -k "$zip_file" | cut -f1) KB)"
(cd "$staging" && for program in "${programs[@]}"; do
   printf '  %-20s %6d KB\n' "$program.exe" $(( $(stat -c %s "$program.exe") / 1024 ))
 done)
