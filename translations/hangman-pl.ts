<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>O programie Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Ikona Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>e-mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>W czasie gry klawisz F2 odczytuje odgadniętą część słowa, błędne próby i użyte litery.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Nie znaleziono słowa</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Słowo:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definicja:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Dodaj do listy źródłowej</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Dodaj do listy docelowej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Wisielec</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>BRAWO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SŁOWO:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICJA:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Dłoń z kciukiem w górę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Wpisz nazwę nowego pliku</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Musisz wpisać nazwę nowego pliku.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 już istnieje. Otwieram istniejący plik.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Nowa lista słów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Utwórz, wpisując słowa</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Utwórz, kopiując słowa z innej listy</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Lista w danym języku (dowolny alfabet, słowa do 20 liter)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Język listy</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 lub %2. Wybrano, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transfer słów</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Otwórz listę &amp;źródłową</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Otwórz listę &amp;docelową</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista źródłowa:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista docelowa:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lista źródłowa</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Lista docelowa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lista źródłowa, %1. Lista docelowa, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Brak wyników.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Usunięto: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Zmieniono: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Dodano %1 do %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Wczytać listę słów ponownie, w obecnej postaci?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Żadna lista słów nie jest otwarta. Najpierw wybierz listę przez Plik &gt; Otwórz.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Edytor listy słów</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Drukuj listę słów…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista słów</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista słów</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Błąd dostępu do ścieżki lub pliku (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Błąd wejścia/wyjścia urządzenia (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Nie znaleziono pliku (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Brak uprawnień (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Niepoprawne wywołanie lub argument: tekst zawiera znak, którego lista słów nie może zapisać</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Dysk jest pełny (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Zła nazwa lub numer pliku: lista słów nie jest otwarta</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Błąd dostępu do ścieżki lub pliku (%1 to %2, a nie plik: nie został otwarty)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Plik %1 się zmienił: inny program go zastąpił po otwarciu tutaj.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Pliku %1 już nie ma: inny program go usunął lub przeniósł po otwarciu tutaj.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Plik %1 się zmienił: inny program go skrócił po wczytaniu tutaj.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Plik %1 się zmienił: inny program coś do niego zapisał po wczytaniu tutaj.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Brak uprawnień (%1 jest używany przez inny program%2: jest tu otwarty tylko do gry)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Niepoprawne wywołanie lub argument: pierwsze słowo w %1 zaczynałoby się tak jak lista w danym języku i listy nie dałoby się już odczytać taką, jaka jest</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Pliki danych (*.DAT)|*.DAT|Wszystkie pliki (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Możesz użyć przycisku Podpowiedź.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n puste pole</numerusform>
            <numerusform>%n puste pola</numerusform>
            <numerusform>%n pustych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>odstęp</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Litera %1 była już użyta.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Brak gry.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n z %1 błędnych prób.</numerusform>
            <numerusform>%n z %1 błędnych prób.</numerusform>
            <numerusform>%n z %1 błędnych prób.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> w %n słowie</numerusform>
            <numerusform> w %n słowach</numerusform>
            <numerusform> w %n słowach</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Brak gry. Lista musi mieć co najmniej dwa słowa.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nowa gra, %n litera</numerusform>
            <numerusform>Nowa gra, %n litery</numerusform>
            <numerusform>Nowa gra, %n liter</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Dobrze, %1. Odgadnięte, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Źle, %1. Odgadnięte, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Odgadnięte, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Źle, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Użyte litery, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 przedstawia Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Utwórz nową listę słów</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Wybierz listę słów</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Zacznij &amp;grę od nowa</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Odkryj słowo</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Wpisz &amp;tajne słowo…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Wy&amp;niki…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Drużyny…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Nowa &amp;rozgrywka</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Limit czasu</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączony</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekund</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuta</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuty</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuty</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minut</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Dźwięk&amp;i</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Podpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Włącz podpowiedzi</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kiedy pokazywać</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Włącz &amp;klawiaturę</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Litery z ogonkami i &amp;akcentami zgaduje się zwykłą literą</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Koloruj dobre i złe lit&amp;ery</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Pokaż pozo&amp;stałe próby</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Edytuj listę słów</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transfer słów</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Pomoc techniczna</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;O programie Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Wzór tła</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Na liście nie ma podpowiedzi do tego słowa.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Twoja lista ma mniej niż 2 słowa. Aby grać, wybierz listę, która ma co najmniej 2 słowa.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Przy ilu pozostałych próbach pojawiają się podpowiedzi? (0 wyłącza podpowiedzi, przy 10 są zawsze dostępne)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Wpisz tajne słowo</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Czas minął.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Litera %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Została %n próba</numerusform>
            <numerusform>Zostały %n próby</numerusform>
            <numerusform>Zostało %n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Pozostały czas: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Kolej: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n z %1 błędnych prób</numerusform>
            <numerusform>%n z %1 błędnych prób</numerusform>
            <numerusform>%n z %1 błędnych prób</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, włączone</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, wyłączone</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Kolej, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Pozostały czas, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Temat bez tytułu</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Wpisz słowo, a potem wybierz je z listy:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Spis &amp;treści</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Niestety, nie ma tematu pomocy o numerze %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Zły format pliku (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>nagłówek listy jest obcięty</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>lista została utworzona przez nowszą wersję tego programu</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>nagłówek listy jest uszkodzony</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasyczna lista</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>lista Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>lista Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>lista Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>plik o wiele za duży jak na blokadę</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proces %2 na %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ma %2 rekordów; lista słów mieści najwyżej %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nie podano listy słów</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Nie można otworzyć listy słów %1: to %2, a nie plik. Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Nie można otworzyć listy słów %1: ma więcej niż %2 rekordów. Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Brak uprawnień (nie udało się ustawić dla %1 takich samych ograniczeń dostępu jak dla listy)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Lista słów %1 jest używana przez inny program (%2).<byte value="xd"/>Jest tu otwarta tylko do gry: nie można tu dodawać, zmieniać ani usuwać jej słów, dopóki tamten program jej nie zamknie.<byte value="xd"/>Jeśli tamten program już nie działa, usuń %3 i otwórz listę ponownie.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Lista jest tu otwarta tylko do gry.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>Nie można edytować %1: jej blokada %2 to %3, a nie plik blokady; usuń %2, aby edytować listę</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>Nie można edytować %1: blokadę %2 zostawił program, który już nie działa (%3), a należy ona do użytkownika %4, więc nie można jej stąd usunąć; poproś użytkownika %4 lub administratora o jej usunięcie</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Nie można otworzyć listy słów %1: %2. Pozostawiono ją bez zmian.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Drużyna %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Wersja %1 dla %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Niestety, pomoc jest niedostępna: nie udało się odczytać pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Niestety, pomoc jest niedostępna: plik pomocy %1 nie zawiera żadnych tematów.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Słowo:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Definicja (podpowiedź, może zostać pusta):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Drużyny</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Graj w drużynach, na zmianę słowo po słowie</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Liczba drużyn:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Drużyna %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (potok nazwany)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie zwykły plik</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Słowo, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Słowo, %1. Definicja, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 ma więcej niż %2 bajtów: nie został odczytany</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>Nie udało się odczytać %1 jako wyników ani odłożyć go na bok</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Ta rozgrywka</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Od otwarcia tej listy</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Wszystkie gry z tą listą</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Słowa najczęściej nieodgadnięte</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Ile razy</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Wyczyść wyniki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Żadna lista słów nie jest otwarta.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista słów: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Wygrane: %1    Przegrane: %2    Wygrane z rzędu: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Wygrane: %1    Przegrane: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Nie udało się odczytać wcześniejszych wyników tej listy; są przechowywane w %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Nie udało się zachować wyników: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>tej listy</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Wyczyścić wyniki i nieodgadnięte słowa %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Nie udało się wyczyścić wyników: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Lista słów, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Od otwarcia tej listy, wygrane %1, przegrane %2, wygrane z rzędu %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Wszystkie gry z tą listą, wygrane %1, przegrane %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Wpisz słowo.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Słowo może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Definicja może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Lista słów nie może przechować tego tekstu.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Plik ustawień %1 to %2, a nie plik, więc nie został odczytany. Gra uruchamia się z ustawieniami domyślnymi, a ich zmiany nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Wisielec</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Szkoda</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Twarz z prostymi ustami</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>SZKODA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SŁOWO:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINICJA:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Lista słów %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 to folder, a nie lista słów.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 to %2, a nie lista słów.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Nie można odczytać listy słów %1.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Lista słów %1 ma więcej niż %2 rekordów, więcej, niż może pomieścić lista słów.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Brakuje przykładowej listy słów %1.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Nie udało się skopiować przykładowej listy słów do %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Wybrano Anuluj.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Otwórz przykładową listę słów, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Witaj w grze Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Witaj w grze Wendle Hangman. Zanim zaczniesz, otwórz listę słów. Wybierz jedną z możliwości poniżej.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Otwórz przykładową listę słów, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Wybierz listę do otwarcia</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Utwórz nową listę słów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Została %n sekunda</numerusform>
            <numerusform>Zostały %n sekundy</numerusform>
            <numerusform>Zostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Została %n minuta</numerusform>
            <numerusform>Zostały %n minuty</numerusform>
            <numerusform>Zostało %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Lista w danym języku przyjmuje dowolny alfabet i słowa do %1 liter: utwórz ją w oknie „Nowa lista słów” albo poleceniem hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1” nie może zostać zapisane na klasycznej liście słów: zawiera %2, czego nie ma w Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>„%1” ma %2 liter; klasyczna lista słów przyjmuje słowa o długości najwyżej %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>definicja „%1” ma %2 znaków; klasyczna lista słów przyjmuje najwyżej %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1” zawiera znak, który nie jest poprawnym znakiem Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>„%1” ma %2 liter; lista słów przyjmuje słowa o długości najwyżej %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1” zajmuje więcej niż %2 bajtów, które lista słów przechowuje na słowo</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>definicja „%1” ma %2 znaków; lista słów przyjmuje najwyżej %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>definicja „%1” zajmuje więcej niż %2 bajtów, które lista słów przechowuje na definicję</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Zły numer rekordu %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Za dużo rekordów: %1 ma %2 rekordów, najwięcej, ile może mieć lista słów</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; nie udało się cofnąć już zapisanych rekordów: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nie jest pusty: nie może stać się nową listą</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Musisz wybrać listę docelową.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Musisz wybrać listę źródłową.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Plik źródłowy musi być inny niż plik docelowy.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Plik docelowy musi być inny niż plik źródłowy.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Dodano %1 do %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 już jest w %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>Usunięto %1 z %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Karta %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(brak podpowiedzi)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: odpowiedzi</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nie udało się narysować stron</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Drukuj listę słów</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Słówka: słowa i ich definicje</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Ćwiczenie z lukami: luki i podpowiedzi, z odpowiedziami</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Wszystkie słowa z listy</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Losowe słowa</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Słowa, których klasa najczęściej nie odgadła</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Ile:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Przy tym samym numerze ćwiczenie z lukami i losowe słowa wychodzą tak samo; numer jest drukowany na dole karty.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Numer karty:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Podgląd…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Słowa zaznaczone w edytorze: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>żadna lista słów nie jest otwarta.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Nie można odczytać listy słów: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Nie udało się wydrukować karty pracy.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Pliki PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Zapisz kartę pracy jako PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Kartę pracy zapisano jako %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Przygotowywanie stron…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Lista nie ma słów, które można umieścić na karcie pracy.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nie ma na liście: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>W edytorze nie zaznaczono żadnych słów.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klasa nie ma jeszcze nieodgadniętych słów z tej listy.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Nie wybrano słów do karty pracy.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>nie można zapisać %1; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 ma %2 rekordów; %3 więcej dałoby %4, a lista słów mieści najwyżej %5; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>zapis do %1 się nie powiódł: %2; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>zapis do %1 się nie powiódł: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 ma %2 rekordów; lista słów mieści najwyżej %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>rekord %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, wiersz %2: %3; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 ma %2 wierszy; lista słów mieści najwyżej %3 rekordów; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: brak słów do dodania</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: dodano 1 słowo jako rekord %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: dodano %n słowo jako rekordy od %2 do %3</numerusform>
            <numerusform>%1: dodano %n słowa jako rekordy od %2 do %3</numerusform>
            <numerusform>%1: dodano %n słów jako rekordy od %2 do %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>nie można upakować %1: nie znaleziono pliku</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nie upakowano: %1 jest za długi jak na listę słów</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nie upakowano: %1 może nie być listą słów; --force i tak go upakuje</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nie upakowano: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>zapis %1 zgłosił problem (powyżej)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>słowo jest puste, więc import odrzuciłby ten wiersz; nie zapisano</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>znak końca wiersza lub tabulacji jest w nim zapisany jako spacja</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>niepoprawny UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>brak tabulacji między słowem a jego definicją</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>słowo jest puste</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>nie można zapisać %1 w liście słów (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>słowo „%1” ma %2 znaków; mieści się najwyżej %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>definicja „%1” ma %2 znaków; mieści się najwyżej %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>encja „&amp;%1;” nie jest zdefiniowana w dokumencie, a nic spoza niego nie jest czytane</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>to nie jest dokument kvtml: jego element główny to &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>encja „%1” ma być czytana z „%2”; nic spoza dokumentu nie jest czytane</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>żaden identyfikator nie ma ustawień regionalnych „%1” (dostępne: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>przed wpisami nie ma identyfikatora, który wskazywałby, które tłumaczenie jest słowem; podaj je przez --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokument nie ma wpisów</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>żaden wpis nie ma tłumaczenia o id „%1” (identyfikatory: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>rekord %1: znak sterujący jest w nim zapisany jako spacja</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>rekord %1: jego znaki końca wiersza, tabulacje i ciągi spacji wracają z kvtml jako pojedyncze spacje</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>rekord %1: słowo jest puste; import dokumentu je pominie</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>wpis bez id w wierszu %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>wpis %1 (wiersz %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 ma %2 bajtów; dokument kvtml większy niż %3 MB nie jest czytany; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>nie ma tłumaczenia o id „%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>pominięto 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: brak słów do dodania: %2; nic nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: dodano 1 słowo jako rekord %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: dodano %n słowo jako rekordy od %2 do %3; %4</numerusform>
            <numerusform>%1: dodano %n słowa jako rekordy od %2 do %3; %4</numerusform>
            <numerusform>%1: dodano %n słów jako rekordy od %2 do %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>rekord %1: znacznik %2 nie jest ani 0 (aktywny), ani -1 (usunięty); jest czytany jako aktywny</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>rekordów: %1: lista słów mieści najwyżej %2, więc gra jej nie otworzy</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>użycie: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>podaj --translation albo --locale, nie oba</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>nieznana opcja „%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1” wymaga wartości; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1” nie jest poprawnym UTF-8; to narzędzie nie może nazwać tego pliku (najpierw zmień jego nazwę)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>nieznane polecenie „%1”; zobacz hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 przyjmuje liczbę całkowitą od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>podaj tylko jedną z opcji --words, --random i --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>nieznany rodzaj „%1”; użyj vocabulary lub puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n rekord przed, %2 po; lista w poprzedniej postaci jest w %3</numerusform>
            <numerusform>%1: %n rekordy przed, %2 po; lista w poprzedniej postaci jest w %3</numerusform>
            <numerusform>%1: %n rekordów przed, %2 po; lista w poprzedniej postaci jest w %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: zapisano %n wpis z %2</numerusform>
            <numerusform>%1: zapisano %n wpisy z %2</numerusform>
            <numerusform>%1: zapisano %n wpisów z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>pominięto %1: nieaktywne: %2, niemieszczące się: %n</numerusform>
            <numerusform>pominięto %1: nieaktywne: %2, niemieszczące się: %n</numerusform>
            <numerusform>pominięto %1: nieaktywne: %2, niemieszczące się: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n z %2 nie mieści się; nic nie zostało zaimportowane (--skip-unfit doda pozostałe)</numerusform>
            <numerusform>%1: %n z %2 nie mieszczą się; nic nie zostało zaimportowane (--skip-unfit doda pozostałe)</numerusform>
            <numerusform>%1: %n z %2 nie mieści się; nic nie zostało zaimportowane (--skip-unfit doda pozostałe)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n wpisu</numerusform>
            <numerusform>%n wpisów</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragment na końcu (%n bajt): liczy się jako rekord %1</numerusform>
            <numerusform>fragment na końcu (%n bajty): liczy się jako rekord %1</numerusform>
            <numerusform>fragment na końcu (%n bajtów): liczy się jako rekord %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragment na końcu (%n bajt): to nie rekord; następne dodane słowo go nadpisze</numerusform>
            <numerusform>fragment na końcu (%n bajty): to nie rekord; następne dodane słowo go nadpisze</numerusform>
            <numerusform>fragment na końcu (%n bajtów): to nie rekord; następne dodane słowo go nadpisze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n rekord, aktywne: %1, usunięte: %2</numerusform>
            <numerusform>%n rekordy, aktywne: %1, usunięte: %2</numerusform>
            <numerusform>%n rekordów, aktywne: %1, usunięte: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nie można wczytać czytnika kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>usage: hangman-words COMMAND ARGUMENTS

  list FILE          every record: number, live or deleted, word, definition (tab-separated)
  export FILE        the live records as word&lt;TAB&gt;definition lines; a warning for each record a line
                     cannot carry exactly (a blank word is left out)
  import [--language=L | --unicode] TEXT FILE
                     adds the word&lt;TAB&gt;definition lines of the UTF-8 file TEXT to the list FILE,
                     creating it; a line that does not fit stops the import before anything is written
                     (lines end in LF, CRLF or CR)
                     A new list is a classic one (Windows-1252, words of up to 11 letters); with
                     --language L (a BCP 47 tag: de, pt-BR) a Unicode list of that language (any
                     alphabet, words of up to 20 letters), with --unicode one of no language named.
                     A list that holds words keeps its kind
  convert [--language=L] LIST.DAT NEW.DAT
                     writes the live words of LIST.DAT to the new list NEW.DAT of the other kind: a
                     classic list becomes a Unicode list (of language L), a Unicode list a classic one;
                     a word that does not fit is named, and then nothing is written
  check FILE         reports a trailing fragment, flags other than 0 and -1, and more than 32767 records
  compact [--force] FILE
                     drops the deleted records as the game&apos;s save does; the list as it was goes to
                     DATABASE.BAK in the working directory; a file check finds problems in is left
                     alone unless --force is given
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     adds the active entries of a kvtml 2.0 document (KDE&apos;s word collections): the
                     text of translation N, or of the translation whose locale is L (--locale de also
                     takes de_AT when no translation is just de), by default the first identifier&apos;s,
                     as the word, its comment as the definition; an entry that does not fit stops the
                     import before anything is written, unless --skip-unfit, which adds the others;
                     each such entry is named
                     kvtml 1.0 documents are read too. A new list is a Unicode list of L with
                     --locale L, else a classic one
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     writes the live records as a kvtml 2.0 document titled T (default: the list&apos;s
                     file name), its one identifier with locale L (default: en)
                     A Unicode list&apos;s collection has the list&apos;s language unless --locale is given
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     writes a worksheet of the list as a PDF on the locale&apos;s paper (Letter in the
                     Americas and the Philippines, else A4), titled T (default: the list&apos;s name without
                     its extension), each page with a line for a name and a date. KIND vocabulary (the
                     default): a table of the words and their definitions, in the list&apos;s order; KIND
                     puzzle: the words in a shuffled order, as blanks to write in with their definitions
                     as clues, then a numbered answer key in the same order. The words are all the
                     list&apos;s, or with --words those named (separated by commas, in any case; one the
                     list lacks stops the command), with --random N drawn at random, with --missed the
                     N the class missed most (from the game&apos;s scores). A sheet left to chance has a
                     number at its foot: --seed with that number makes the same sheet again. A choice
                     of no words stops the command

An option that takes a value is given as --name=VALUE or --name VALUE; &quot;--&quot; ends the options.

Output is UTF-8; classic lists store Windows-1252, Unicode lists UTF-8. Exit status: 0 done, 1 failed or problems found, 2 bad usage.

Copyright (C) 2026 Larkspur. Free software under the GNU General Public License, version 3 or later
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); there is NO WARRANTY.
</source>
        <translation>użycie: hangman-words POLECENIE ARGUMENTY

  list FILE          każdy rekord: numer, aktywny lub usunięty, słowo, definicja (rozdzielone tabulacjami)
  export FILE        aktywne rekordy jako wiersze słowo&lt;TAB&gt;definicja; ostrzeżenie dla każdego rekordu,
                     którego wiersz nie oddaje dokładnie (puste słowo jest pomijane)
  import [--language=L | --unicode] TEXT FILE
                     dodaje wiersze słowo&lt;TAB&gt;definicja z pliku UTF-8 TEXT do listy FILE, tworząc ją;
                     wiersz, który się nie mieści, przerywa import, zanim cokolwiek zostanie zapisane
                     (wiersze kończą się LF, CRLF lub CR)
                     Nowa lista jest klasyczna (Windows-1252, słowa do 11 liter); z --language L
                     (znacznik BCP 47: de, pt-BR) powstaje lista Unicode w tym języku (dowolny alfabet,
                     słowa do 20 liter), z --unicode lista Unicode bez wskazanego języka.
                     Lista, która zawiera już słowa, zachowuje swój rodzaj
  convert [--language=L] LIST.DAT NEW.DAT
                     zapisuje aktywne słowa z LIST.DAT do nowej listy NEW.DAT drugiego rodzaju: klasyczna
                     lista staje się listą Unicode (w języku L), lista Unicode klasyczną; słowo, które się
                     nie mieści, zostaje wymienione i wtedy nic nie jest zapisywane
  check FILE         zgłasza fragment na końcu, znaczniki inne niż 0 i -1 oraz ponad 32767 rekordów
  compact [--force] FILE
                     usuwa skasowane rekordy, tak jak zapis w grze; lista w poprzedniej postaci trafia do
                     DATABASE.BAK w katalogu roboczym; plik, w którym check znajduje problemy, zostaje
                     nietknięty, chyba że podano --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     dodaje aktywne wpisy dokumentu kvtml 2.0 (zbiorów słów KDE): jako słowo tekst
                     tłumaczenia N lub tłumaczenia z ustawieniami regionalnymi L (--locale de bierze też
                     de_AT, gdy żadne tłumaczenie nie jest po prostu de), domyślnie pierwszego
                     identyfikatora, a jego komentarz jako definicję; wpis, który się nie mieści,
                     przerywa import, zanim cokolwiek zostanie zapisane, chyba że podano --skip-unfit,
                     które dodaje pozostałe; każdy taki wpis jest wymieniany
                     Odczytywane są też dokumenty kvtml 1.0. Nowa lista jest listą Unicode w języku L
                     przy --locale L, w przeciwnym razie klasyczną
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     zapisuje aktywne rekordy jako dokument kvtml 2.0 o tytule T (domyślnie nazwa pliku
                     listy), z jednym identyfikatorem o ustawieniach regionalnych L (domyślnie en)
                     Zbiór z listy Unicode ma język listy, chyba że podano --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     zapisuje kartę pracy z listy jako PDF na papierze z ustawień regionalnych (Letter
                     w obu Amerykach i na Filipinach, wszędzie indziej A4), o tytule T (domyślnie nazwa
                     listy bez rozszerzenia), każda strona z miejscem na imię i datę. KIND vocabulary
                     (domyślnie): tabela słów i ich definicji w kolejności listy; KIND puzzle: słowa
                     w losowej kolejności jako luki do uzupełnienia z definicjami jako podpowiedziami,
                     a potem ponumerowane odpowiedzi w tej samej kolejności. Słowa to wszystkie słowa
                     listy albo z --words podane (rozdzielone przecinkami, wielkość liter bez znaczenia;
                     słowo, którego nie ma na liście, przerywa polecenie), z --random N losowych, z --missed
                     N tych, których klasa najczęściej nie odgadła (z wyników gry). Karta zależna od
                     losowania ma na dole numer: --seed z tym numerem tworzy tę samą kartę ponownie.
                     Wybór bez żadnych słów przerywa polecenie

Opcję z wartością podaje się jako --nazwa=WARTOŚĆ lub --nazwa WARTOŚĆ; „--” kończy opcje.

Wyjście w UTF-8; klasyczne listy przechowują Windows-1252, listy Unicode UTF-8. Kod wyjścia: 0 gotowe,
1 błąd lub znalezione problemy, 2 złe użycie.

Copyright (C) 2026 Larkspur. Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub
późniejszej (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); BEZ ŻADNEJ GWARANCJI.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (lista utworzona z --language L lub --unicode przyjmuje dowolny alfabet i słowa do %1 liter)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>wersja kvtml %1 nie jest odczytywana; odczytywane są tylko wersje 1.0 i 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1” nie jest znacznikiem języka (takim jak de, pt-BR lub sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 to %2; --language i --unicode wybierają rodzaj tylko nowej listy (hangman-words convert tworzy listę drugiego rodzaju); nic nie zaimportowano</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 to %2: staje się klasyczną listą, która nie ma języka; pomiń --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 już istnieje; convert zapisuje nową listę i nie zmienia żadnej innej</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n słowo nie mieści się na liście docelowej (%2); nic nie zapisano</numerusform>
            <numerusform>%1: %n słowa nie mieszczą się na liście docelowej (%2); nic nie zapisano</numerusform>
            <numerusform>%1: %n słów nie mieści się na liście docelowej (%2); nic nie zapisano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n słowo z %2, jako %3</numerusform>
            <numerusform>%1: %n słowa z %2, jako %3</numerusform>
            <numerusform>%1: %n słów z %2, jako %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wendle-hangman</name>
    <message>
        <source>usage: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           play this word list instead of the one played last; the game remembers it
  --backups-in-data-folder
                     keep the backups of saved lists in ~/.local/share/Hangman instead of the
                     working directory (the desktop menu starts the game this way)
  --help             show this text
  --version          show the version
</source>
        <translation>użycie: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           graj tą listą słów zamiast ostatnio używanej; gra ją zapamięta
  --backups-in-data-folder
                     przechowuj kopie zapasowe zapisanych list w ~/.local/share/Hangman zamiast
                     w katalogu roboczym (tak uruchamia grę menu pulpitu)
  --help             pokaż ten tekst
  --version          pokaż wersję
</translation>
    </message>
</context>
</TS>
