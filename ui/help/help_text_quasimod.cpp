#include "ui/help/help_texts.h"

#include "ui/help/split_lines.h"

// Help text of quasimod_2008R: the model, the three height tasks and their lists, the editor.
// Most lines begin with one space, as on a printed page.

namespace ui::help {

std::vector<std::string> QuasimodHelpLines() {
    static const char* const kText = R"help(
 QUASI-RAVORA  QUASIMOD 2008R  -  model quasi-geoidy Polski, wersja 3.0
 Wydawca: zespół autorski programu QUASIMOD 2008R.
 Kontakt: adres pocztowy i elektroniczny podano w dokumentacji programu.
 ___________________________________________________________________________

 INFORMACJE OGÓLNE O MODELU
 ==========================

 Program liczy według państwowych modeli quasi-geoidy GUGiK, które
 dostarczono razem z nim: PL-geoid-2011 (Kronsztadt'86) i PL-geoid-2021
 (PL-EVRF2007-NH); zob. UKŁADY WYSOKOŚCI NORMALNYCH. Opisany dalej model
 QUASIMOD 2008R, oparty na modelu EGM2008, był modelem poprzednich wersji.

 Model QUASIMOD 2008R był numerycznym modelem quasi-geoidy
 dla obszaru Polski. Wersję 2008R opracowano 1.09.2012 r. Podobnie jak
 wcześniejsze wersje 2008 i 2008A, model oparto na globalnym modelu
 geopotencjału EGM2008, skalibrowanym do polskiego układu odniesienia
 na punktach, na których znane są zarówno wysokości elipsoidalne
 z pomiarów satelitarnych, jak i wysokości normalne z niwelacji
 precyzyjnej.

 Wersja 2008R różni się od wersji 2008A sposobem wyznaczenia anomalii
 wysokości. W wersji 2008A korzystano z odstępów geoidy interpolowanych
 w siatce 1' x 1', udostępnianej razem z modelem EGM2008. W wersji 2008R
 anomalie wysokości obliczono wprost ze współczynników harmonicznych
 modelu EGM2008:
   - w każdym węźle siatki o oczku 1/100 stopnia, obejmującej obszar
     od 13 do 25 stopni długości i od 48 do 56 stopni szerokości,
   - na 141 punktach geodezyjnych: 101 stacjach i 40 punktach EUVN.
 Tak otrzymany model dopasowano do empirycznych anomalii wysokości
 na tych punktach transformacją przestrzenną (3D), uzupełnioną
 poprawkami Hausbrandta, które rozkładają odchyłki pozostałe po
 transformacji na cały obszar modelu. Odpadł tym samym błąd
 interpolacji w siatce modelu globalnego.

 Dzięki tym zmianom model 2008R lepiej niż poprzednie wersje oddaje
 przebieg quasi-geoidy w terenach górskich. Średnie odchyłki anomalii
 wysokości na punktach dopasowania są mniejsze niż 2 cm. Podobne
 odchyłki otrzymano na około 350 punktach kontrolnych sieci POLREF,
 które nie brały udziału w dopasowaniu. Dokładność modelu nie ogranicza
 się więc do punktów użytych do kalibracji, lecz dotyczy całego obszaru.
 Model służy do wyznaczania wysokości normalnych z pomiarów
 satelitarnych i wysokości elipsoidalnych z wysokości normalnych.

 Model podstawowy podano w układzie ETRF2000 na epokę 2011.0, który
 przewidziano jako docelowy układ stacji ASG-EUPOS. Anomalie wysokości
 w pozostałych układach oferowanych przez program (ETRF'1989 i ETRF'2005)
 program wyznacza, przenosząc punkt quasi-geoidy transformacją między
 układami; różnice wynoszą pojedyncze centymetry.

 LITERATURA
 Algorytmy wcześniejszych wersji modelu opisano w dwóch publikacjach
 internetowych z maja 2012 r., dostępnych u wydawcy programu:
   1. opis modelu w wersji 2008: dopasowanie odstępów geoidy modelu
      EGM2008 do polskich osnów satelitarno-niwelacyjnych (stacje
      ASG-EUPOS, punkty EUVN i POLREF) transformacją przestrzenną,
      ocena dokładności na punktach kontrolnych;
   2. opis modelu w wersji 2008A: anomalie wysokości zamiast odstępów
      geoidy, poprawki Hausbrandta rozkładające odchyłki resztkowe
      na węzły siatki, porównanie z wersją 2008.
 Opisany wyżej sposób obliczenia wersji 2008R rozwija algorytmy
 z obu tych publikacji; zasada dopasowania modelu globalnego do
 punktów o znanych anomaliach wysokości pozostała ta sama.
 Wyniki wszystkich wersji modelu różnią się na obszarze kraju
 o kilka centymetrów, najwięcej w terenach górskich.

 Program podaje anomalie wysokości w jednym z trzech układów:
   ETRF'1989 (PL)           - osnowy POLREF, EUREF-POL i EUVN
                              oraz osnowy niższych rzędów,
   ETRF'2005 epoka 2008.13  - stacje ASG-EUPOS (układ obecny),
   ETRF'2000 epoka 2011.00  - stacje ASG-EUPOS (układ proponowany
                              jako docelowy).
 Wysokości normalne odnoszą się do układu wybranego w oknie głównym:
 Kronsztadt'86 albo PL-EVRF2007-NH.

 UKŁADY WYSOKOŚCI NORMALNYCH
 ===========================

 Od 1 stycznia 2024 r. jedynym obowiązującym w Polsce układem wysokości
 jest PL-EVRF2007-NH: do bieżących prac i do zasobu wybiera się EVRF2007.
 Kronsztadt'86 (PL-KRON86-NH) służy do zbiorów i map w dawnym układzie.
 Oba układy różnią się o 0.05 - 0.49 m (średnio 0.16 m). Wybór (pola
 Kronstadt'86 i EVRF2007 obok napisu o układzie wysokości normalnych;
 na początku Kronsztadt'86) obowiązuje od następnego OBLICZAJ i zmienia
 model, opis w zbiorze BLH_n.1 i komunikaty obliczeń.
   Kronsztadt'86 - model PL-geoid-2011, plik quasimod_2008R.bin,
   EVRF2007      - model PL-geoid-2021, plik quasimod_EVRF2007.bin.
 Oba modele opracował i udostępnia GUGiK (Główny Urząd Geodezji
 i Kartografii) na licencji CC BY 4.0; w programie na prawach tej
 licencji:
   Derived from work by GUGiK. CC-BY-4.0
   https://creativecommons.org/licenses/by/4.0/

 FUNKCJE PROGRAMU quasimod_2008R
 ===============================

 Dane modelu, siatkę anomalii wysokości co 0.01 stopnia, zawiera plik
 quasimod_2008R.bin (Kronsztadt'86) albo quasimod_EVRF2007.bin (EVRF2007),
 który musi leżeć w tym samym folderze co program.
 Program wczytuje go na początku każdego obliczenia; bez tego pliku
 obliczenia się nie rozpoczną.

 Przed obliczeniami należy wybrać układ odniesienia, w którym podano
 współrzędne B, L i wysokości elipsoidalne punktów:
   - ETRF'1989 (PL) - współrzędne z osnów POLREF, EUREF-POL, EUVN,
     osnów niższych rzędów i z dawniejszych pomiarów satelitarnych,
   - ETRF'2005 ep. 2008.13 - bieżące pomiary z serwisami ASG-EUPOS,
   - ETRF'2000 ep. 2011.00 - pomiary w docelowym układzie ASG-EUPOS.
 Bez wybranego układu przycisk OBLICZAJ tylko przypomina o wyborze.

 Zbiory danych umieszcza się w folderze, w którym leży program (folder
 roboczy, podany na pasku stanu okna głównego); tam też program zapisuje
 zbiory wynikowe. Wszystkie zbiory są plikami tekstowymi (polskie znaki
 w stronie kodowej Windows-1250), które można przygotować w dowolnym
 edytorze lub innym programie i skopiować do folderu roboczego. Nazwy
 zbiorów są stałe; wielkość liter w nazwach nie ma znaczenia. Wiersze
 zbiorów wynikowych kończą się znakami CR LF.


 ZASADA DZIAŁANIA
 ================

 Program wykonuje do trzech zadań: te, które zaznaczono w oknie głównym
 (pola wyboru przy strzałkach), zawsze w kolejności 1, 2, 3.

 ZADANIE 1: odstępy N quasi-geoidy od elipsoidy GRS80 w punktach
 o danych współrzędnych B, L.
 Zbiór danych nazywa się BL. Każdy wiersz opisuje jeden punkt: najpierw
 nazwa (numer) punktu, potem szerokość B i długość L, każda jako trzy
 osobne liczby: stopnie, minuty i sekundy (sekundy z kropką dziesiętną).
 Liczby oddziela co najmniej jedna spacja. Po ostatniej liczbie można
 wpisać dowolny komentarz. Wiersz z jednym polem (np. linia kresek)
 i wiersz, którego pierwszym polem jest 0, program pomija; wiersz,
 którego nie da się odczytać (np. nagłówek), przepisuje do wyniku
 z dopiskiem "*** Błędny rekord:". Z nazwy punktu program bierze
 najwyżej 16 pierwszych znaków.

 Przykład zbioru BL (cztery punkty):

 A100 51 32 19.85593 19 36  3.24319
 A101 52 13 53.41822 21  0 22.79561
 A102 50  3 16.55210 19 56  6.18244   punkt kontrolny
 A103 54 21 10.00000 18 38 20.00000

 Sekundy mogą mieć dowolną liczbę cyfr po kropce; wyrównanie kolumn
 nie ma znaczenia.

 Zbiór wynikowy BLN zawiera dla każdego punktu nazwę i współrzędne
 przepisane ze zbioru BL, odstęp N w metrach (zapis do 1 mm) oraz nazwę
 wybranego układu. Dla powyższego przykładu w układzie ETRF'1989 (PL)
 zbiór BLN wygląda tak:
            A100 51 32 19.85593 19 36  3.24319  34.479  ETRF-89(PL)
            A101 52 13 53.41822 21  0 22.79561  31.274  ETRF-89(PL)
            A102 50  3 16.55210 19 56  6.18244  39.919  ETRF-89(PL)
            A103 54 21 10.00000 18 38 20.00000  29.501  ETRF-89(PL)

 Wartości N zależą od modelu i układu; w przykładzie są poglądowe.
 Punkt spoza obszaru modelu dostaje dopisek o przekroczeniu obszaru.

 ZADANIE 2: wysokości elipsoidalne na normalne, Hn = He - N.
 Zbiór danych BLH_e ma układ zbioru BL, a po współrzędnych B, L zawiera
 wysokość elipsoidalną He w metrach, np.:
   A100 51 32 19.85593 19 36  3.24319  199.600
 Wynikiem jest zbiór BLH_n.1 z wysokością normalną Hn w układzie
 Kronsztadt'86 (opis "KRONSTADT-86 z") albo EVRF2007 (opis "EVRF2007
 z") i nazwą układu ETRF; tu (ETRF'1989,
 N = 34.479 m) Hn = 165.121 m. Wiersz bez wysokości trafia do wyniku
 z dopiskiem "*** Błedny rekord:".

 ZADANIE 3: wysokości normalne na elipsoidalne, He = Hn + N.
 Zbiór danych BLH_n zawiera po B, L wysokość normalną Hn w metrach,
 a wynik trafia do zbioru BLH_e.1.
 Zbiory wynikowe mają zawsze rozszerzenie .1, dzięki czemu nigdy nie
 zastępują zbiorów danych.

 Program przetwarza każdy zbiór danych obecny w folderze roboczym, jeśli
 zaznaczono odpowiadające mu zadanie. Zbiory obecne przy uruchomieniu
 programu i zbiory wynikowe utworzone w obliczeniach wyróżnia w oknie
 głównym podświetlone pole z nazwą. Każde obliczenie zastępuje zbiory
 wynikowe wykonanych zadań. Liczba punktów w zbiorze nie jest
 ograniczona. Przed każdym zadaniem program podaje nazwy obu zbiorów,
 a koniec obliczeń sygnalizuje komunikatem "koniec obliczeń".
 Zbiór wynikowy można od razu obejrzeć, klikając jego pole.

 MAPA PUNKTÓW
 ============

 Kliknięcie mapy w lewym górnym rogu okna głównego (kursor zmienia się
 nad nią w dłoń, podpowiedź "Mapa punktów") otwiera okno MAPA PUNKTÓW:
 zarys Polski, obszar modelu, siatkę współrzędnych i punkty zbiorów
 danych (BL - kółka, BLH_e - kwadraty, BLH_n - trójkąty), tak aby od
 razu było widać punkt błędny (zamienione B i L, pomyłka w stopniach).
 Po obliczeniach kolor punktu mówi, co program zrobił z jego wierszem:
 zielony - obliczony, czerwony - błędny rekord, pomarańczowy - poza
 obszarem modelu. Kółko myszy powiększa mapę wokół kursora,
 przeciągnięcie ją przesuwa, przycisk "Wszystkie punkty" pokazuje
 wszystkie punkty, nawet po drugiej stronie globu. Pasek stanu podaje
 zbiór, wiersz, nazwę i współrzędne punktu pod kursorem; kliknięcie
 punktu otwiera jego zbiór w edytorze na jego wierszu. "Zapisz PNG..."
 zapisuje obraz mapy; do nazwy bez rozszerzenia dodaje ".png", a przed
 zastąpieniem istniejącego pliku pyta.

 EDYCJA ZBIORÓW
 ==============

 Kliknięcie pola z nazwą zbioru w oknie głównym otwiera ten zbiór we
 wbudowanym edytorze; gdy zbioru nie ma, edytor otwiera się z pustym
 tekstem pod jego nazwą. Edytor służy do:
   - przeglądania i drukowania zbiorów danych i wyników,
   - wyszukiwania ciągów znaków (przycisk z lupą lub menu Znajdź),
   - zapisania zbioru wynikowego pod nazwą zbioru danych (np. BLH_e.1
     jako BLH_e) lub pod dowolną inną nazwą (Plik - Zapisz jako),
   - wczytania zbioru przygotowanego poza programem (Plik - Otwórz)
     i zapisania go pod właściwą nazwą,
   - ręcznego wpisywania nowych zbiorów.
 Wielkość znaków ustawia suwak lub pole z liczbą (Enter), krój czcionki
 przycisk [do druku]. Edytor zapisuje tekst bez zmian, bajt po bajcie,
 a przed utratą niezapisanych zmian pyta "Czy zapisać zmiany ?".




 ___________________________________________________________________________

 Program QUASIMOD_2008R w wersji 3.0 oblicza odstępy quasi-geoidy
 oraz wysokości normalne i elipsoidalne według państwowych modeli
 quasi-geoidy GUGiK: PL-geoid-2011 (Kronsztadt'86) i PL-geoid-2021
 (PL-EVRF2007-NH), licencja CC BY 4.0.
 Obliczenia prowadzone są w arytmetyce zmiennoprzecinkowej o rozszerzonej
 precyzji (80 bitów); zbiory danych i wyników są zwykłymi plikami
 tekstowymi, które program tylko czyta i zapisuje.

 Program i model opracował zespół autorski wydawcy programu.
 Wydawca: zespół autorski programu QUASIMOD 2008R; adres pocztowy,
 telefon i adres poczty elektronicznej podano w dokumentacji
 dostarczonej z programem.
 ___________________________________________________________________________













)help";
    return SplitLines(kText);
}

}  // namespace ui::help
