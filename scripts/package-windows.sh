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

# The time of the commit built, in seconds since 1970 (UTC).
stamp=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)}
if [ -z "$stamp" ]; then
  echo "package-windows.sh: no commit to date the zip by (set SOURCE_DATE_EPOCH)" >&2
  exit 1
fi
staging=$(mktemp -d "${TMPDIR:-/tmp}/package-windows-XXXXXX")
trap 'rm -rf "$staging"' EXIT
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$staging/$program.exe" "$windows_build/bin/$program.exe"
done
# strip writes the time of day into each header: the commit's time instead, and the
# header's checksum computed again.
python3 - "$stamp" "$staging"/*.exe <<'PYTHON'
import struct, sys
for name in sys.argv[2:]:
    data = bytearray(open(name, "rb").read())
    header = struct.unpack_from("<I", data, 0x3C)[0]
    struct.pack_into("<I", data, header + 8, int(sys.argv[1]))  # TimeDateStamp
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
                       między ETRF89, ETRF2005 i ETRF2000, z listami BLH, PUW 1992
                       i PL-2000
  quasimod-batch.exe,  te same obliczenia z wiersza poleceń
  koordex-batch.exe
  przyklady\\           przykładowe listy obu programów

WYMAGANIA
64-bitowy Windows 10 w wersji 1903 lub nowszej albo Windows 11. Starsze wersje
Windows 10 obsługują tylko foldery o nazwach bez polskich liter. Programy nie
wymagają instalacji ani żadnych dodatkowych bibliotek.

Archiwum pobrane z internetu: przed rozpakowaniem kliknij je prawym przyciskiem,
wybierz Właściwości i zaznacz "Odblokuj". Jeśli przy starcie programu Windows
pokaże okno "System Windows ochronił ten komputer", kliknij "Więcej informacji",
a potem "Uruchom mimo to".

JAK URUCHOMIĆ
Rozpakuj archiwum do dowolnego folderu, np. C:\\Geodezja\\Obiekt1, i uruchom program
dwukrotnym kliknięciem.

quasimod_2008R: wybierz układ wysokości elipsoidalnych (jedno z trzech pól ETRF89,
ETRF2005, ETRF2000) i układ wysokości normalnych (Kronstadt'86 albo EVRF2007),
zostaw zaznaczone zadania, które mają być policzone, i naciśnij OBLICZAJ. Otworzy się
okno "Czytanie geoidy": naciśnij w nim OK. Program wczyta model, pokaże nazwy list
każdego zadania (naciśnij OK) i na końcu komunikat " koniec obliczeń ".

KOORDEX: w ramce "ZBIÓR WEJŚCIOWY" wybierz listę danych (XYZ_1989, XYZ_2005 albo
XYZ_2000), w ramce "ZBIÓR WYNIKOWY" listę wynikową, potem dokładność (3, 4 albo 5
miejsc po kropce) i dodatkowe listy wynikowe, i naciśnij OBLICZAJ. Na końcu program
pokaże " KONIEC OBLICZEŃ".

Jeśli program coś pominął, pod komunikatem końcowym dopisze ile: "pominięto N
wierszy o mniej niż czterech polach" (KOORDEX) albo "skrócono N nazw do 16 znaków".

GDZIE LEŻĄ LISTY
Folderem roboczym programu jest folder, w którym leży sam program: tam program szuka
list danych (quasimod_2008R: bl, blh_e, blh_n, blh_n86, blh_n07; KOORDEX: XYZ_1989,
XYZ_2005, XYZ_2000, albo blh_, xy92_, xy2000_ z rokiem układu) i tam zapisuje listy
wynikowe. Wielkość liter w nazwach nie ma znaczenia. Pasek stanu okna pokazuje folder
roboczy. Pliki quasimod_2008R.bin, quasimod_EVRF2007.bin i quasimod_K86_EVRF2007.bin
muszą leżeć obok quasimod_2008R.exe. Aby wypróbować programy, skopiuj listy z folderów
przyklady\\quasimod_2008R i przyklady\\KOORDEX obok programów i naciśnij OBLICZAJ.
Kliknięcie pola listy otwiera ją w edytorze, INFO otwiera pomoc.
Kliknięcie obrazka w lewym górnym rogu okna (kursor zmienia się w dłoń) otwiera
MAPĘ PUNKTÓW list: punkt błędny (zamienione B i L, zły znak Z) widać na niej od razu.
Lista wynikowa zmienia się dopiero wtedy, gdy program zapisze ją całą: gdy zabraknie
miejsca na dysku, wszystkie listy zostają takie, jakie były.

PUNKTY I LICZBY
Pierwsze pole wiersza to nazwa punktu: program zapisuje z niej najwyżej 16 znaków
(dłuższą skraca). Pola rozdzielają spacje, tabulatory, średniki i przecinki.
Liczby można pisać z kropką dziesiętną (19.85593) albo z przecinkiem dziesiętnym
(19,85593), tak jak zapisuje je polski arkusz kalkulacyjny:
  - wiersz, w którym po nazwie punktu jest kropka dziesiętna, albo w którym pola
    rozdzielają tylko przecinki, czyta przecinki jako separatory pól (kropka
    w samej nazwie, jak w PKT.1, się nie liczy);
  - wiersz bez takiej kropki, w którym pola rozdzielają spacje, tabulatory albo
    średniki, a przecinki stoją między cyframi (P1 3654553,4383 1403746,6839
    5018608,8223), czyta przecinki jako dziesiętne;
  - wiersz, w którym jedne przecinki stoją między cyframi, a inne rozdzielają pola,
    nie jest liczony: program zapisuje w jego miejscu "przecinek niejasny
    (dziesiętny czy separator pól)".
Listy wynikowe zawsze mają kropkę dziesiętną.

WIERSZ POLECEŃ
koordex-batch.exe i quasimod-batch.exe liczą to samo co okna, na listach w folderze
podanym opcją --folder (domyślnie w bieżącym folderze), np.:
  koordex-batch --folder C:\\Geodezja\\Obiekt1 --from 1989 --to 2000 --extra all
  quasimod-batch --folder C:\\Geodezja\\Obiekt1 --frame 2000 --datum evrf2007
Opis wszystkich opcji: koordex-batch --help, quasimod-batch --help. Polskie litery
w oknie wiersza poleceń pokazuje się po poleceniu chcp 65001. Kod wyjścia: 0 obliczenia
zakończone, 1 przerwane, 2 błędne wywołanie.
Wartości --extra (dodatkowe listy wynikowe KOORDEX):
  none          bez dodatkowych list (domyślnie)
  blh           lista B, L, H (blh_<rok>)
  puw           lista PUW 1992 (xy92_<rok>)
  both          listy blh i puw
  puw2000       lista PL-2000 (xy2000_<rok>)
  blh+puw2000   listy blh i PL-2000
  puw+puw2000   listy PUW 1992 i PL-2000
  all           wszystkie trzy

LISTA PL-2000
KOORDEX zapisuje na życzenie (pozycje od "PL-2000" do "wszystkie trzy" pola
"dodatkowe wykazy wynikowe"; koordex-batch --extra puw2000, blh+puw2000, puw+puw2000
lub all) listę xy2000_1989, xy2000_2005 lub xy2000_2000: współrzędne x, y w układzie
PL-2000 (strefy 5, 6, 7 i 8 o południkach 15, 18, 21 i 24 stopni; y zaczyna się
numerem strefy), numer strefy, zniekształcenie długości w cm/km i zbieżność południków
w gradach. Punkt na granicy stref należy do strefy 6 (16 st. 30' i 19 st. 30')
albo 7 (22 st. 30').

POSTAĆ LISTY DANYCH KOORDEX
Pole "postać zbioru wejściowego" (koordex-batch --input) wybiera listę danych:
XYZ (XYZ_1989 itd.: nazwa, X, Y, Z; domyślnie), BLH (blh_1989 itd.: nazwa, B i L
w stopniach, minutach, sekundach, H elipsoidalne, którego może brakować), PUW 1992
(xy92_1989 itd.: nazwa, x, y) albo PL-2000 (xy2000_1989 itd.: nazwa, x, y; strefa
z pierwszej cyfry y). Listy zapisane przez KOORDEX czyta się wprost, z nagłówkami.
Punkt bez wysokości liczy się z H = 0 (B, L zmieniają się o ok. 0,1 mm na kilometr
wysokości), a listy XYZ i BLH podają wtedy uwagę "brak wysokości" zamiast liczb.
Lista tej samej postaci w tym samym układzie zastąpiłaby dane: program odmawia.

UKŁAD WYSOKOŚCI NORMALNYCH
Od 1 stycznia 2024 r. jedynym obowiązującym w Polsce układem wysokości jest
PL-EVRF2007-NH: do bieżących prac wybierz w quasimod_2008R pole EVRF2007 (obok napisu
"UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH"). Kronstadt'86, wybrany przy starcie programu,
służy do list i map w dawnym układzie. Oba układy różnią się o 0,05-0,49 m
(średnio 0,16 m). Wybór decyduje o pliku modelu (quasimod_2008R.bin albo
quasimod_EVRF2007.bin), o opisie wysokości w liście BLH_n.1 ("KRONSTADT-86 z" albo
"EVRF2007     z") i o komunikatach. W wierszu poleceń: quasimod-batch --datum kron86
(domyślnie) albo --datum evrf2007.

ZMIANA UKŁADU WYSOKOŚCI NORMALNYCH
Wysokości z niwelacji i listy archiwalne przelicza się z Kronstadt'86 na
PL-EVRF2007-NH zadaniem 4 (blh_n86 -> blh_n07.1), a z powrotem zadaniem 5
(blh_n07 -> blh_n86.1): dwa dolne wiersze okna, przy starcie niezaznaczone;
quasimod-batch --tasks 4 albo 5. Liczą one oficjalnym modelem różnic wysokości
(quasimod_K86_EVRF2007.bin). Zadanie 3 z Kronstadt'86, a potem zadanie 2 z EVRF2007
nie jest oficjalną zmianą układu: łączy modele z 2011 i 2021 r. i myli się do 0,32 m
(w Tatrach).

WSPÓŁRZĘDNE PŁASKIE W LISTACH quasimod_2008R
Pole "POZYCJA PUNKTU" (quasimod-batch --position) mówi, co zawierają kolumny po nazwie
punktu we wszystkich listach: B, L w stopniach, minutach i sekundach (przy starcie;
--position bl), x, y układu PL-2000 (strefa z pierwszej cyfry y; --position pl2000)
albo x, y układu PUW 1992 (--position puw92). Po x, y następuje wysokość.

MODELE QUASI-GEOIDY
$model_text
TEXT
} | sed 's/$/\r/' >"$staging/CZYTAJ.txt"

# Fixed times and order: the same inputs give the same zip. Every entry is dated by the
# commit the zip is built from (SOURCE_DATE_EPOCH when set, as reproducible builds name it).
rm -f "$zip_file"
(cd "$staging" && find . -exec touch -h -d "@$stamp" {} + &&
   find . -type f | LC_ALL=C sort | sed 's|^\./||' | TZ=UTC zip -q -X -D "$zip_file" -@)
echo "$zip_file ($(du -k "$zip_file" | cut -f1) KB)"
(cd "$staging" && for program in "${programs[@]}"; do
   printf '  %-20s %6d KB\n' "$program.exe" $(( $(stat -c %s "$program.exe") / 1024 ))
 done)
