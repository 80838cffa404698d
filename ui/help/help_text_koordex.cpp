#include "ui/help/help_texts.h"

#include "ui/help/split_lines.h"

// Help text of KOORDEX: the frames, the input forms, the XYZ lists, the additional BLH,
// PUW 1992 and PL-2000 lists, the map of the points, the editor.
// Most lines begin with one space, as on a printed page.

namespace ui::help {

std::vector<std::string> KoordexHelpLines() {
    static const char* const kText = R"help(
 KOORDEX  v. 1.0  -  program transformacji współrzędnych geocentrycznych
 XYZ pomiędzy realizacjami układu ETRF systemu ETRS89, ustanowionymi
 w Polsce przez osnowy podstawowe i stacje systemu ASG-EUPOS
 Wydawca: zespół autorski programu KOORDEX.
 Kontakt: adres pocztowy i elektroniczny podano w dokumentacji programu.
 ___________________________________________________________________________

 ZAKRES ZASTOSOWANIA PROGRAMU
 ============================

 Program przelicza współrzędne geocentryczne X, Y, Z punktów pomiędzy
 trzema realizacjami systemu ETRS89 stosowanymi w Polsce:
   - ETRF'89 na epokę 1989.0 w realizacji polskiej, wyznaczonej przez
     kampanie EUREF-POL, POLREF i EUVN; w tym układzie państwowy zasób
     geodezyjny udostępnia współrzędne osnów podstawowych i osnów
     niższych rzędów,
   - ETRF'2005 na epokę 2008.13 - układ stacji referencyjnych
     ASG-EUPOS (współrzędne stacji według stanu z 11.06.2012 r.),
   - ETRF'2000 na epokę 2011.0 - układ zalecany jako docelowy dla
     stacji ASG-EUPOS po kampanii pomiarowej z lat 2008-2011.
 Każda transformacja przechodzi przez układ ETRF'2000: program wykonuje
 co najwyżej dwie transformacje przestrzenne; gdy układ danych i wyników
 jest ten sam, tylko zapisuje współrzędne z wybraną precyzją.
 Punkt bliższy niż 1000 km od środka Ziemi program uznaje za błędny
 i opisuje w zbiorze wynikowym, po czym liczy dalej.
 Obliczenia prowadzone są w arytmetyce o rozszerzonej precyzji (80 bitów).
 Teorię i wzory transformacji opisuje publikacja wydawcy, rozszerzająca
 niniejszy opis. Program nie wymaga instalacji ani ustawień: wszystkie
 wybory robi się w oknie głównym i obowiązują do zamknięcia programu.

 ZBIORY WEJŚCIOWE I WYNIKOWE
 ===========================
 Program przetwarza zbiory wsadowo, w folderze, w którym się znajduje
 (folder roboczy, podany na pasku stanu okna głównego). Zbiór danych
 musi mieć jedną z nazw (bez rozszerzenia):
    XYZ_1989  - współrzędne w układzie ETRF'89 (PL),
    XYZ_2005  - współrzędne w układzie ETRF'2005 ep. 2008.13,
    XYZ_2000  - współrzędne w układzie ETRF'2000 ep. 2011.0.
 Układ danych i układ wyników wybiera się w oknie głównym. Każdy wiersz
 zbioru opisuje jeden punkt: numer (nazwa) punktu, a po nim współrzędne
 X, Y, Z w metrach z kropką dziesiętną, oddzielone co najmniej jedną
 spacją. Po ostatniej liczbie można wpisać dowolny komentarz. Wiersz
 z mniej niż czterema polami program pomija; pole, które nie jest
 liczbą, czyta jako 0, a punkt bliższy niż 1000 km od środka Ziemi
 opisuje w wyniku jako błędny. Przykładowe zbiory dołączono do programu.

 Zbiór wynikowy nosi nazwę układu wynikowego z rozszerzeniem .1:
    XYZ_1989.1,  XYZ_2005.1  lub  XYZ_2000.1.
 Po usunięciu rozszerzenia .1 zbiór wynikowy służy jako zbiór danych
 w tym układzie. Wiersze zbiorów są zapisywane w stronie kodowej
 Windows-1250 i kończą się znakami CR LF; każde obliczenie zastępuje
 zbiór wynikowy.

 Przed obliczeniami wybiera się precyzję zapisu wyników:
    0.001m   - 1 mm,
    0.0001m  - 0.1 mm (ustawienie początkowe),
    0.00001m - 0.01 mm.
 Zbiory obecne w folderze wyróżnia podświetlone pole obok nazwy;
 wielkość liter w nazwach zbiorów nie ma znaczenia. Bez wybranego
 układu danych lub wyników program tylko przypomina o wyborze;
 koniec obliczeń sygnalizuje komunikatem "KONIEC OBLICZEŃ".


 DODATKOWE ZBIORY WYNIKOWE
 =========================
 Na życzenie (lista "dodatkowe wykazy wynikowe") program zapisuje
 w układzie wynikowym także:
   - współrzędne geodezyjne B, L, H na elipsoidzie GRS80: B i L
     w stopniach, minutach i sekundach, H w metrach; zbiory BLH_1989,
     BLH_2005 lub BLH_2000, zależnie od układu wynikowego,
   - współrzędne płaskie x, y w układzie PUW 1992 (odwzorowanie
     Gaussa-Krügera, południk osiowy 19 stopni, skala 0.9993, przesunięcia
     x: -5300000 m, y: +500000 m); zbiory xy92_1989, xy92_2005
     lub xy92_2000. Dwie dodatkowe kolumny podają zniekształcenie
     długości sigma w cm/km oraz zbieżność południków gamma w gradach.
 Współrzędne płaskie program oblicza dla punktów o szerokości od 45
 do 60 stopni i długości od 10 do 30 stopni. Kliknięcie pola z nazwą
 zbioru dodatkowego otwiera ten zbiór w edytorze.
 Pola te są widoczne tylko wtedy, gdy wybrano odpowiedni rodzaj
 zbiorów dodatkowych.


 ZBIORY PL-2000
 ==============
 Pozycje listy od "PL-2000" w dół dodają do wybranych zbiorów zbiór
 współrzędnych płaskich x, y w układzie PL-2000 (odwzorowanie
 Gaussa-Krügera w czterech strefach o szerokości 3 stopni, skala
 0.999923 na południku osiowym); zbiory xy2000_1989, xy2000_2005 lub
 xy2000_2000. Strefa 5 (południk 15 stopni) obejmuje punkty na zachód
 od 16 stopni 30', strefa 6 (18 stopni) od 16 stopni 30' do 19 stopni
 30', strefa 7 (21 stopni) dalej do 22 stopni 30', strefa 8
 (24 stopnie) na wschód od 22 stopni 30'. Punkt na granicy stref
 należy do strefy 6 (na 16 stopniach 30' i 19 stopniach 30') albo 7
 (na 22 stopniach 30'). Współrzędna y zawiera numer strefy jako
 pierwszą cyfrę (y = strefa * 1000000 + 500000 m na południku
 osiowym); x nie ma przesunięcia. Po x i y wiersz podaje numer strefy,
 zniekształcenie długości sigma w cm/km i zbieżność południków gamma
 w gradach. Punkty o szerokości poza 48.5 - 56 stopni albo długości
 poza 13.5 - 25.5 stopnia otrzymują zamiast współrzędnych uwagę
 "Punkt poza zakresem PL-2000".


 POSTAĆ ZBIORU DANYCH
 ====================
 Lista "postać zbioru wejściowego" nad zbiorem wejściowym wybiera, co
 zawiera zbiór danych; trzy pola i przyciski zbioru wejściowego
 wskazują wtedy zbiory tej postaci:
    XYZ      - XYZ_1989, XYZ_2005, XYZ_2000: nazwa, X, Y, Z (jak zawsze),
    BLH      - blh_1989, blh_2005, blh_2000: nazwa, B i L w stopniach,
               minutach i sekundach, H elipsoidalne w metrach,
    PUW 1992 - xy92_1989, xy92_2005, xy92_2000: nazwa, x, y PUW 1992,
    PL-2000  - xy2000_1989, xy2000_2005, xy2000_2000: nazwa, x, y PL-2000
               (strefa z pierwszej cyfry y).
 Zbiory te czyta się tak, jak program je zapisuje (wiersze nagłówka
 są pomijane, dalsze pola wiersza także), albo jako wiersze z nazwą
 i liczbami. Zbiory płaskie nie podają wysokości, w zbiorze BLH może jej
 brakować: punkt liczy się wtedy z H = 0 (B i L zmieniają się najwyżej
 o ok. 0.1 mm na każdy kilometr brakującej wysokości), a zbiory XYZ
 i BLH podają zamiast X, Y, Z i H uwagę o braku wysokości.
 Wybór zbioru dodatkowego tej samej postaci w tym samym układzie
 zastąpiłby zbiór danych: program go odmawia przed zapisem czegokolwiek
 i prosi o wybór innego zbioru wynikowego lub innych wykazów.


 MAPA PUNKTÓW
 ============
 Kliknięcie osi w lewym górnym rogu okna głównego (kursor zmienia się
 nad nimi w dłoń, podpowiedź "Mapa punktów") otwiera okno MAPA PUNKTÓW:
 zarys Polski, siatkę współrzędnych, zakres układu PUW 1992 i punkty
 wybranego zbioru wejściowego w wybranej postaci (B, L na GRS80),
 tak aby od razu było widać punkt błędny (zamienione X i Y,
 zły znak Z); gdy w folderze roboczym jest zbiór xy2000, także granice
 stref PL-2000. Po obliczeniach punkty obliczone są zielone. Kółko
 myszy powiększa mapę wokół kursora, przeciągnięcie ją przesuwa,
 przycisk "Wszystkie punkty" pokazuje wszystkie punkty, nawet po
 drugiej stronie globu. Pasek stanu podaje zbiór, wiersz, nazwę
 i współrzędne punktu pod kursorem; kliknięcie punktu otwiera jego zbiór
 w edytorze na jego wierszu. "Zapisz PNG..." zapisuje obraz mapy; do
 nazwy bez rozszerzenia dodaje ".png", a przed zastąpieniem
 istniejącego pliku pyta.


 EDYTORY ZBIORÓW
 ===============
 Zbiory można przygotować w dowolnym edytorze tekstu, ale program ma
 także własny edytor: kliknięcie pola obok nazwy zbioru otwiera ten
 zbiór w edytorze, a gdy zbioru nie ma w folderze roboczym - edytor
 z pustym tekstem pod jego nazwą. Tekst można wpisać ręcznie lub
 wczytać zbiór z zewnątrz (Plik - Otwórz) i zapisać pod właściwą
 nazwą. Edytor drukuje, wyszukuje ciągi znaków, a przed utratą
 niezapisanych zmian pyta "Czy zapisać zmiany ?".


 ___________________________________________________________________________

 KOORDEX  v. 1.0  (11 czerwca 2012 r.)
 Z programu można korzystać bez ograniczeń. Pełniejszy opis programu,
 teorię i wzory transformacji zawiera publikacja internetowa wydawcy.

 Program opracował zespół autorski wydawcy programu.
 Wydawca: zespół autorski programu KOORDEX; adres pocztowy, telefon
 i adres poczty elektronicznej podano w dokumentacji programu.

 Parametry transformacji pomiędzy układami ETRF pochodzą z raportów
 technicznych kampanii pomiarowych stacji ASG-EUPOS z lat 2008-2011.
 ___________________________________________________________________________








)help";
    return SplitLines(kText);
}

}  // namespace ui::help
