#!/usr/bin/env bash
# The Windows programs for surveyors, in one zip:
#
#   scripts/package-windows.sh            -> build-mingw/KOORDEX-quasimod-windows.zip
#
# KOORDEX.exe, quasimod_2008R.exe, the model files quasimod_2008R.bin (Kronstadt'86),
# quasimod_EVRF2007.bin (PL-EVRF2007-NH) and quasimod_K86_EVRF2007.bin (the model of height
# differences between the two), koordex-batch.exe and quasimod-batch.exe side by
# side, the sample lists in przyklady\, and CZYTAJ.txt (how to start, where the lists go,
# which models are inside, which datum to choose, and their credit). The executables come
# from the MinGW build (build-mingw/, made by scripts/windows-test.sh, which this runs when
# they are missing), stripped of their debugging symbols; the models from the Linux build
# (LINUX_BUILD, default build/). WINDOWS_BUILD names another MinGW build folder. The zip is
# the same bytes for the same inputs; the Windows build's tests make it (windows.package.zip)
# and use it (windows.package.by_clicks).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/packages.sh
install_missing_packages binutils-mingw-w64-x86-64 zip python3
windows_build="${WINDOWS_BUILD:-$root/build-mingw}"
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
evrf2007_model="$linux_build/bin/quasimod_EVRF2007.bin"
difference_model="$linux_build/bin/quasimod_K86_EVRF2007.bin"
if [ ! -f "$model" ] || [ ! -f "$evrf2007_model" ] || [ ! -f "$difference_model" ]; then
  cmake --build "$linux_build" -j"$(nproc)" --target quasimod-default-model \
    quasimod-evrf2007-model quasimod-difference-model >/dev/null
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
cp "$model" "$evrf2007_model" "$difference_model" "$staging/"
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

Model w pliku quasimod_EVRF2007.bin to krajowy model quasi-geoidy PL-geoid-2021
(wysokości normalne w układzie PL-EVRF2007-NH nad elipsoidą GRS80 w ETRF2000-PL),
opublikowany przez GUGiK, bez zmian: ma wartość w każdym węźle, od 48 do 56 stopni
szerokości i od 13 do 25 stopni długości.

Model w pliku quasimod_K86_EVRF2007.bin to oficjalny model różnic wysokości GUGiK
między Kronstadt'86 a PL-EVRF2007-NH (EPSG:9662, dokładność 0,04 m): różnica dwóch
modeli PL-geoid-2011, dla Kronstadt'86 i dla EVRF2007, w węzłach, w których oba mają
wartość (ląd Polski; 0,128-0,207 m); pozostałe węzły nie mają wartości.

Modele udostępniono na licencji Creative Commons Uznanie autorstwa 4.0; kto
przekazuje je dalej, przekazuje z nimi tę informację:

  PL-geoid-2011 (quasimod_2008R.bin, quasimod_K86_EVRF2007.bin):
    $credit
  PL-geoid-2021 (quasimod_EVRF2007.bin):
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
  quasimod_2008R.exe   wysokości elipsoidalne i normalne (Kronstadt'86 albo
                       PL-EVRF2007-NH) z modelem quasi-geoidy, w układach ETRF89,
                       ETRF2005 i ETRF2000
  quasimod_2008R.bin   model quasi-geoidy dla wysokości w układzie Kronstadt'86
  quasimod_EVRF2007.bin
                       model quasi-geoidy dla wysokości w układzie PL-EVRF2007-NH
  quasimod_K86_EVRF2007.bin
                       model różnic wysokości Kronstadt'86 - PL-EVRF2007-NH
  KOORDEX.exe          transformacje współrzędnych XYZ, BLH, PUW 1992 i PL-2000
                       między ETRF89, ETRF2005 i ETRF2000, z wykazami BLH, PUW 1992
                       i PL-2000
  quasimod-batch.exe,  te same obliczenia z wiersza poleceń
  koordex-batch.exe
  przyklady\\           przykładowe wykazy obu programów

JAK URUCHOMIĆ
Rozpakuj archiwum do dowolnego folderu, np. C:\\Geodezja\\Obiekt1, i uruchom program
dwukrotnym kliknięciem. Programy nie wymagają instalacji ani żadnych dodatkowych
bibliotek; działają w 64-bitowym Windows 10 i 11.

GDZIE LEŻĄ WYKAZY
Folderem roboczym programu jest folder, w którym leży sam program: tam program szuka
wykazów wejściowych (quasimod_2008R: bl, blh_e, blh_n, blh_n86, blh_n07; KOORDEX:
XYZ_1989, XYZ_2005, XYZ_2000) i tam zapisuje wykazy wynikowe. Wielkość liter w nazwach
nie ma znaczenia. Pasek stanu okna pokazuje folder roboczy. Pliki quasimod_2008R.bin,
quasimod_EVRF2007.bin i quasimod_K86_EVRF2007.bin muszą leżeć obok quasimod_2008R.exe.
Aby wypróbować programy, skopiuj wykazy z folderów przyklady\\quasimod_2008R
i przyklady\\KOORDEX obok programów i naciśnij OBLICZAJ.
Kliknięcie pola wykazu otwiera go w edytorze, INFO otwiera pomoc.
Kliknięcie obrazka w lewym górnym rogu okna (kursor zmienia się w dłoń) otwiera
MAPĘ PUNKTÓW wykazów: punkt błędny (zamienione B i L, zły znak Z) widać na niej od razu.

WYKAZ PL-2000
KOORDEX zapisuje na życzenie (pozycje od "PL-2000" do "wszystkie trzy" listy
"dodatkowe wykazy wynikowe"; koordex-batch --extra puw2000 lub all) wykaz
xy2000_1989, xy2000_2005 lub xy2000_2000: współrzędne x, y w układzie PL-2000
(strefy 5, 6, 7 i 8 o południkach 15, 18, 21 i 24 stopni; y zaczyna się numerem
strefy), numer strefy, zniekształcenie długości w cm/km i zbieżność południków
w gradach. Punkt na granicy stref należy do strefy 6 (16 st. 30' i 19 st. 30')
albo 7 (22 st. 30').

POSTAĆ WYKAZU DANYCH KOORDEX
Lista "postać zbioru wejściowego" (koordex-batch --input) wybiera wykaz danych:
XYZ (XYZ_1989 itd.: nazwa, X, Y, Z; domyślnie), BLH (blh_1989 itd.: nazwa, B i L
w stopniach, minutach, sekundach, H elipsoidalne, którego może brakować), PUW 1992
(xy92_1989 itd.: nazwa, x, y) albo PL-2000 (xy2000_1989 itd.: nazwa, x, y; strefa
z pierwszej cyfry y). Wykazy zapisane przez KOORDEX czyta się wprost, z nagłówkami.
Punkt bez wysokości liczy się z H = 0 (B, L zmieniają się o ok. 0,1 mm na kilometr
wysokości), a wykazy XYZ i BLH podają wtedy uwagę "brak wysokości" zamiast liczb.
Wykaz tej samej postaci w tym samym układzie zastąpiłby dane: program odmawia.

UKŁAD WYSOKOŚCI NORMALNYCH
Od 1 stycznia 2024 r. jedynym obowiązującym w Polsce układem wysokości jest
PL-EVRF2007-NH: do bieżących prac wybierz w quasimod_2008R pole EVRF2007 (obok napisu
"UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH"). Kronstadt'86, wybrany przy starcie programu,
służy do wykazów i map w dawnym układzie. Oba układy różnią się o 0,05-0,49 m
(średnio 0,16 m). Wybór decyduje o pliku modelu (quasimod_2008R.bin albo
quasimod_EVRF2007.bin), o opisie wysokości w wykazie BLH_n.1 ("KRONSTADT-86 z" albo
"EVRF2007     z") i o komunikatach. W wierszu poleceń: quasimod-batch --datum kron86
(domyślnie) albo --datum evrf2007.

ZMIANA UKŁADU WYSOKOŚCI NORMALNYCH
Wysokości z niwelacji i wykazy archiwalne przelicza się z Kronstadt'86 na
PL-EVRF2007-NH zadaniem 4 (blh_n86 -> blh_n07.1), a z powrotem zadaniem 5
(blh_n07 -> blh_n86.1): dwa dolne wiersze okna, przy starcie niezaznaczone;
quasimod-batch --tasks 4 albo 5. Liczą one oficjalnym modelem różnic wysokości
(quasimod_K86_EVRF2007.bin). Zadanie 3 z Kronstadt'86, a potem zadanie 2 z EVRF2007
nie jest oficjalną zmianą układu: łączy modele z 2011 i 2021 r. i myli się do 0,32 m
(w Tatrach).

WSPÓŁRZĘDNE PŁASKIE W WYKAZACH quasimod_2008R
Pole "POZYCJA PUNKTU" (quasimod-batch --position) mówi, co zawierają kolumny po nazwie
punktu we wszystkich wykazach: B, L w stopniach, minutach i sekundach (przy starcie;
--position bl), x, y układu PL-2000 (strefa z pierwszej cyfry y; --position pl2000)
albo x, y układu PUW 1992 (--position puw92). Po x, y następuje wysokość.

MODELE QUASI-GEOIDY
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
