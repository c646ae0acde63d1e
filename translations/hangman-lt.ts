<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Apie Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Wendle Hangman piktograma</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>El. p.: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Žaidimo metu F2 pasako, kiek žodžio jau atspėta, klaidingus spėjimus ir panaudotas raides.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Žodis nerastas</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Žodis:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Žodis</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Apibrėžimas:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Apibrėžimas</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Pridėti į šaltinio sąrašą</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Pridėti į paskirties sąrašą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Kartuvės</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Sveikiname</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>SVEIKINAME!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ŽODIS:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>APIBRĖŽIMAS:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ranka iškeltu nykščiu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Įvesk naujo failo pavadinimą</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Turi įvesti naujo failo pavadinimą.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 jau yra. Atveriamas esamas failas.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Naujo žodžių sąrašo kūrimas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Įvedant žodžius</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Kopijuojant žodžius iš kito sąrašo</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Sąrašas kuria nors kalba (bet kokia abėcėlė, žodžiai iki 20 raidžių)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Sąrašo kalba</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 arba %2. Pasirinkta, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Žodžių kopijavimas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Atverti &amp;šaltinio sąrašą</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Atverti &amp;paskirties sąrašą</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ž&amp;inynas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Iš&amp;eiti</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Šaltinio sąrašas:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Paskirties sąrašas:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Šaltinis</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Paskirtis</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Šaltinio sąrašas</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Paskirties sąrašas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Šaltinio sąrašas, %1. Paskirties sąrašas, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Nieko nerasta.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1: pašalinta.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1: pakeista.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: pridėta į %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Įkelti žodžių sąrašą iš naujo, koks jis yra dabar?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Neatvertas joks žodžių sąrašas. Pirmiausia pasirink jį per Failas &gt; Atverti.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Žodžių sąrašo rengyklė</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atverti</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Spausdinti žodžių sąrašą…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Iš&amp;eiti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ž&amp;inynas</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Žodžių sąrašas</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Sąrašas</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Žodis</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Apibrėžimas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Kelio ar failo prieigos klaida (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Įrenginio įvesties ir išvesties klaida (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Failas nerastas (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Prieiga uždrausta (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Netinkamas procedūros iškvietimas ar argumentas: tekste yra ženklas, kurio negalima įrašyti į žodžių sąrašą</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Diskas pilnas (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Blogas failo vardas ar numeris: žodžių sąrašas neatvertas</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Kelio ar failo prieigos klaida (%1 yra %2, o ne failas: jis neatvertas)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nieko neįrašyta.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 pasikeitė: kita programa jį pakeitė po to, kai jis buvo atvertas čia.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 nebėra: kita programa jį ištrynė ar perkėlė po to, kai jis buvo atvertas čia.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 pasikeitė: kita programa jį sutrumpino po to, kai jis buvo perskaitytas čia.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 pasikeitė: kita programa į jį rašė po to, kai jis buvo perskaitytas čia.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Prieiga uždrausta (%1 naudoja kita programa%2: čia jis atvertas tik žaisti)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Netinkamas procedūros iškvietimas ar argumentas: pirmasis %1 žodis prasidėtų taip, kaip prasideda sąrašas kuria nors kalba, ir sąrašas nebebūtų skaitomas toks, koks yra</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Duomenų failai (*.DAT)|*.DAT|Visi failai (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Galima spausti „Užuomina“.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n tuščias langelis</numerusform>
            <numerusform>%n tušti langeliai</numerusform>
            <numerusform>%n tuščių langelių</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>tarpas</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 jau buvo.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Žaidimo nėra.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>Klaidingų spėjimų: %n iš %1.</numerusform>
            <numerusform>Klaidingų spėjimų: %n iš %1.</numerusform>
            <numerusform>Klaidingų spėjimų: %n iš %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform>, %n žodis</numerusform>
            <numerusform>, %n žodžiai</numerusform>
            <numerusform>, %n žodžių</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Žaidimo nėra. Sąraše turi būti bent du žodžiai.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Naujas žaidimas, %n raidė</numerusform>
            <numerusform>Naujas žaidimas, %n raidės</numerusform>
            <numerusform>Naujas žaidimas, %n raidžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Teisingai, %1. Žodis dabar, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Neteisingai, %1. Žodis dabar, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Žodis dabar, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Neteisingai, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Panaudotos raidės, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 pristato Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Žaidimas</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Kurti naują žodžių sąrašą</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Pasirinkti žodžių sąrašą</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Žaisti iš &amp;naujo</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Atskleisti žodį</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Įvesti &amp;slaptą žodį…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Rezultatai…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Ko&amp;mandos…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Naujos &amp;varžybos</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Laiko riba</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Išjungta</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekundžių</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minutė</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minutės</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minutės</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutės</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>&amp;Garsai</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Užuominos</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>Į&amp;jungti užuominas</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Kada rodyti</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Įjungti klav&amp;iatūrą</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Raidės su &amp;diakritikais spėjamos kaip paprastos</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Nuspalvin&amp;ti teisingas ir klaidingas raides</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Rodyti likusius &amp;bandymus</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Iš&amp;eiti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Taisa</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Redaguoti žodžių sąrašą</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Kopijuoti žodžius</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Rodymas</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Visas ekranas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ž&amp;inynas</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Kaip žaisti</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Žinyno &amp;temos</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Techninė &amp;pagalba</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Apie Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Fono raštas</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Užuomina</translation>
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
        <translation>Šiam žodžiui sąraše nėra užuominos.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tavo žodžių sąraše mažiau nei 2 žodžiai. Kad galėtum žaisti, pasirink sąrašą, kuriame yra bent 2 žodžiai.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Kiek bandymų turi likti, kad būtų rodomos užuominos? (0 – užuominų nėra, esant 10 jos rodomos visada)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Įvesk slaptą žodį</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Laikas baigėsi.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Raidė %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Liko %n bandymas</numerusform>
            <numerusform>Liko %n bandymai</numerusform>
            <numerusform>Liko %n bandymų</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Liko laiko: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Eilė: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>Klaidingų spėjimų: %n iš %1</numerusform>
            <numerusform>Klaidingų spėjimų: %n iš %1</numerusform>
            <numerusform>Klaidingų spėjimų: %n iš %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, įjungta</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, išjungta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Eilė, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Liko laiko, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Tema be pavadinimo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Turinys</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Raktažodžiai</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>Į&amp;vesk žodį ir pasirink jį sąraše:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Turinys</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Paieška</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Deja, žinyno temos numeriu %1 nėra.</translation>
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
        <translation>Netinkamas failo formatas (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>sąrašo antraštė nukirsta</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>sąrašas sukurtas naujesne šios programos versija</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>sąrašo antraštė sugadinta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasikinis sąrašas</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode sąrašas</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode sąrašas: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode sąrašas: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>simbolinė nuoroda</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>failas, per didelis užraktui</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, procesas %2 kompiuteryje %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 įrašų: %2; žodžių sąraše telpa daugiausia %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Nenurodytas joks žodžių sąrašas</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Žodžių sąrašo %1 negalima atverti: tai %2, o ne failas. Jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Žodžių sąrašo %1 negalima atverti: jame daugiau nei %2 įrašų. Jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Prieiga uždrausta (%1 nepavyko padaryti tokio pat privataus kaip sąrašas)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Žodžių sąrašą %1 naudoja kita programa (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 negalima redaguoti: jo užraktas %2 yra %3, o ne užrakto failas; pašalink %2, kad galėtum redaguoti sąrašą</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 negalima redaguoti: jo užraktą %2 paliko nebeveikianti programa (%3), ir jis priklauso naudotojui %4, todėl iš čia jo pašalinti negalima; paprašyk %4 ar administratoriaus jį ištrinti</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Žodžių sąrašo %1 negalima atverti: %2. Jis paliktas nepakeistas.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>%1 komanda</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>%1 versija, skirta %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Deja, žinynas nepasiekiamas: nepavyko perskaityti žinyno failo %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Deja, žinynas nepasiekiamas: žinyno faile %1 nėra temų.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Rodyti</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Žodis:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Apibrėžimas (užuomina, galima palikti tuščią):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Komandos</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Žaisti komandomis, pakaitomis po žodį</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Komandų skaičius:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>%1 komanda:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (vardinis kanalas)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>simbolinis įrenginys</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>blokinis įrenginys</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>aplankas</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>lizdas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ne paprastas failas</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Žodis, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Žodis, %1. Apibrėžimas, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 didesnis nei %2 baitų: jis neperskaitytas</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 nepavyko nei perskaityti kaip rezultatų, nei padėti į šalį</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nepavyksta sukurti aplanko %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Rezultatai</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Šios varžybos</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Nuo šio sąrašo atvėrimo</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Visi žaidimai su šiuo sąrašu</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Dažniausiai neatspėti žodžiai</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Žodis</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Kartų neatspėta</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Išvalyti rezultatus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Neatvertas joks žodžių sąrašas.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Žodžių sąrašas: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Laimėta: %1    Pralaimėta: %2    Laimėta iš eilės: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Laimėta: %1    Pralaimėta: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Ankstesnių šio sąrašo rezultatų nepavyko perskaityti; jie laikomi %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Rezultatų nepavyko išsaugoti: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>šio sąrašo</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Išvalyti %1 rezultatus ir neatspėtus žodžius?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Rezultatų nepavyko išvalyti: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Žodžių sąrašas, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Nuo šio sąrašo atvėrimo, laimėta %1, pralaimėta %2, laimėta iš eilės %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Visi žaidimai su šiuo sąrašu, laimėta %1, pralaimėta %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Įvesk žodį.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Žodyje gali būti daugiausia %1 ženklų.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Apibrėžime gali būti daugiausia %1 ženklų.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Šio teksto negalima įrašyti į žodžių sąrašą.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Nuostatų failas %1 yra %2, o ne failas, todėl jis neperskaitytas. Žaidimas pradedamas su numatytosiomis nuostatomis, o jų pakeitimai nebus išsaugoti.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Kartuvės</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Nepavyko</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Veidas tiesia burna</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>NEPAVYKO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ŽODIS:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>APIBRĖŽIMAS:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Žodžių sąrašo %1 nėra.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 yra aplankas, o ne žodžių sąrašas.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 yra %2, o ne žodžių sąrašas.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Žodžių sąrašo %1 nepavyksta perskaityti.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Žodžių sąraše %1 daugiau nei %2 įrašų – daugiau, nei telpa žodžių sąraše.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Pavyzdinio žodžių sąrašo %1 nėra.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Pavyzdinio žodžių sąrašo nepavyko nukopijuoti į %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Pasirinkta atsisakyti.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Atverti pavyzdinį sąrašą, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Sveiki atvykę į Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Sveiki atvykę į Wendle Hangman! Pirmiausia reikia atverti žodžių sąrašą. Pasirink žemiau.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Atverti pavyzdinį sąrašą, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Pasirinkti, kurį sąrašą atverti</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Kurti naują žodžių sąrašą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Liko %n sekundė</numerusform>
            <numerusform>Liko %n sekundės</numerusform>
            <numerusform>Liko %n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Liko %n minutė</numerusform>
            <numerusform>Liko %n minutės</numerusform>
            <numerusform>Liko %n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundė</numerusform>
            <numerusform>%n sekundės</numerusform>
            <numerusform>%n sekundžių</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Sąraše kuria nors kalba telpa bet kokia abėcėlė ir žodžiai iki %1 raidžių: sukurkite jį per „Naujo žodžių sąrašo kūrimas“ arba komanda hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>Žodžio „%1“ negalima įrašyti į klasikinį žodžių sąrašą: jame yra %2, ko nėra Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>Žodyje „%1“ raidžių: %2; klasikiniame žodžių sąraše telpa žodžiai, turintys daugiausia %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>žodžio „%1“ apibrėžime ženklų: %2; klasikiniame žodžių sąraše telpa daugiausia %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>žodyje „%1“ yra ženklas, kuris nėra tinkamas Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>žodyje „%1“ raidžių: %2; žodžių sąraše telpa žodžiai, turintys daugiausia %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>žodis „%1“ užima daugiau nei %2 baitų, kuriuos žodžių sąrašas skiria žodžiui</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>žodžio „%1“ apibrėžime ženklų: %2; žodžių sąraše telpa daugiausia %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>žodžio „%1“ apibrėžimas užima daugiau nei %2 baitų, kuriuos žodžių sąrašas skiria apibrėžimui</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Blogas įrašo numeris %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Per daug įrašų: %1 jau turi %2 įrašų, daugiausia, kiek telpa žodžių sąraše</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; to, kas jau įrašyta, nepavyko atšaukti: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 nėra tuščias: jis negali tapti nauju sąrašu</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Turi pasirinkti paskirties sąrašą.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Turi pasirinkti šaltinio sąrašą.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Šaltinio failas turi skirtis nuo paskirties failo.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Paskirties failas turi skirtis nuo šaltinio failo.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: pridėta į %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 jau yra sąraše %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1: pašalinta iš %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 puslapis iš %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>%1 lapas</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(be užuominos)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Vardas:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Žodis</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Apibrėžimas</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: atsakymai</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nepavyksta įrašyti %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nepavyko nupiešti puslapių</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Žodžių sąrašo spausdinimas</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Užduočių lapas</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Žodynėlis: žodžiai ir jų apibrėžimai</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Užduotis: tarpai ir užuominos su atsakymais</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Žodžiai</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Visi sąrašo žodžiai</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Atsitiktinai parinkti žodžiai</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Žodžiai, kurių klasė dažniausiai neatspėjo</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Kiek:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Užduotis ar atsitiktiniai žodžiai su tuo pačiu numeriu vėl išeis tokie patys; numeris spausdinamas lapo apačioje.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Lapo numeris:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Spausdinti…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Peržiūra…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Įrašyti kaip PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Rengyklėje pažymėti žodžiai: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>neatvertas joks žodžių sąrašas.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Žodžių sąrašo nepavyksta perskaityti: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 puslapis iš %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Užduočių lapo nepavyko išspausdinti.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF failai (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Įrašyti užduočių lapą kaip PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Užduočių lapas įrašytas kaip %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Ruošiami puslapiai…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Sąraše nėra žodžių užduočių lapui.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Nėra sąraše: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Rengyklėje nepažymėtas nė vienas žodis.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Klasė dar nesuklydo nė viename šio sąrašo žodyje.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Užduočių lapui nepasirinktas nė vienas žodis.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nepavyksta atverti %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>nepavyksta įrašyti %1; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 įrašų: %2; dar %3 duotų %4, o žodžių sąraše telpa daugiausia %5; nieko neimportuota</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>nepavyko rašyti į %1: %2; nieko neimportuota</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>nepavyko rašyti į %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nepavyksta perskaityti %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 įrašų: %2; žodžių sąraše telpa daugiausia %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>įrašas %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, eilutė %2: %3; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 eilučių: %2; žodžių sąraše telpa daugiausia %3 įrašų; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: nėra žodžių, kuriuos būtų galima pridėti</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: pridėtas 1 žodis kaip įrašas %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: pridėtas %n žodis kaip įrašai %2–%3</numerusform>
            <numerusform>%1: pridėti %n žodžiai kaip įrašai %2–%3</numerusform>
            <numerusform>%1: pridėta %n žodžių kaip įrašai %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>nepavyksta suglaudinti %1: failas nerastas</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>nesuglaudinta: %1 per ilgas žodžių sąrašui</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>nesuglaudinta: %1 gali būti ne žodžių sąrašas; su --force jis vis tiek suglaudinamas</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>nesuglaudinta: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>įrašant %1 pranešta apie problemą (žr. aukščiau)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>žodis tuščias, todėl importas atmestų eilutę; neįrašyta</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>eilutės lūžis ar tabuliacija jame įrašoma kaip tarpas</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>netinkamas UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>tarp žodžio ir jo apibrėžimo nėra tabuliacijos</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>žodis tuščias</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 negalima įrašyti į žodžių sąrašą (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>žodyje „%1“ ženklų: %2; telpa daugiausia %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>žodžio „%1“ apibrėžime ženklų: %2; telpa daugiausia %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>eilutė %1, stulpelis %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>esybė „&amp;%1;“ neapibrėžta dokumente, o nieko už jo ribų neskaitoma</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>ne kvtml dokumentas: jo šakninis elementas yra &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>esybę „%1“ nurodyta skaityti iš „%2“; nieko už dokumento ribų neskaitoma</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nėra)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>nė vienas identifikatorius neturi lokalės „%1“ (lokalės: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>prieš įrašus nėra identifikatoriaus, nurodančio, kuris vertimas yra žodis; nurodyk jį su --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>dokumente nėra įrašų</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>nė vienas įrašas neturi vertimo su id „%1“ (identifikatoriai: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>įrašas %1: valdymo ženklas jame įrašomas kaip tarpas</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>įrašas %1: jo eilučių lūžiai, tabuliacijos ar tarpų sekos iš kvtml grįžta kaip pavieniai tarpai</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>įrašas %1: žodis tuščias; importuojant dokumentą jis praleidžiamas</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nepavyksta įrašyti %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>įrašas be id eilutėje %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>įrašas %1 (eilutė %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 baitų: %2; didesnis nei %3 MB kvtml dokumentas neskaitomas; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nieko neimportuota</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>jis neturi vertimo su id „%1“</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>praleista 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: nėra žodžių, kuriuos būtų galima pridėti: %2; nieko neimportuota</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: pridėtas 1 žodis kaip įrašas %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: pridėtas %n žodis kaip įrašai %2–%3; %4</numerusform>
            <numerusform>%1: pridėti %n žodžiai kaip įrašai %2–%3; %4</numerusform>
            <numerusform>%1: pridėta %n žodžių kaip įrašai %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>įrašas %1: žymė %2 nėra nei 0 (galiojantis), nei -1 (ištrintas); jis laikomas galiojančiu</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>įrašų: %1; žodžių sąraše telpa daugiausia %2, todėl žaidimas jo neatvers</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>naudojimas: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>nurodyk --translation arba --locale, ne abu</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>nežinomas parametras „%1“; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1“ reikia reikšmės; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1“ nėra tinkamas UTF-8; ši priemonė negali įvardyti to failo (pirma jį pervadink)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>nežinoma komanda „%1“; žr. hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>trūksta atminties</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 priima sveikąjį skaičių nuo %2 iki %3, o ne „%4“</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>nurodyk tik vieną iš --words, --random ir --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>nežinoma rūšis „%1“; naudok vocabulary arba puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: buvo %n įrašas, liko %2; ankstesnis sąrašas yra %3</numerusform>
            <numerusform>%1: buvo %n įrašai, liko %2; ankstesnis sąrašas yra %3</numerusform>
            <numerusform>%1: buvo %n įrašų, liko %2; ankstesnis sąrašas yra %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: įrašytas %n įrašas iš %2</numerusform>
            <numerusform>%1: įrašyti %n įrašai iš %2</numerusform>
            <numerusform>%1: įrašyta %n įrašų iš %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>praleista %1: neaktyvių %2, netinka %n</numerusform>
            <numerusform>praleista %1: neaktyvių %2, netinka %n</numerusform>
            <numerusform>praleista %1: neaktyvių %2, netinka %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: netinka %n iš %2; nieko neimportuota (--skip-unfit prideda kitus)</numerusform>
            <numerusform>%1: netinka %n iš %2; nieko neimportuota (--skip-unfit prideda kitus)</numerusform>
            <numerusform>%1: netinka %n iš %2; nieko neimportuota (--skip-unfit prideda kitus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n įrašo</numerusform>
            <numerusform>%n įrašų</numerusform>
            <numerusform>%n įrašų</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>nepavyksta įkelti kvtml skaitytuvo: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>%n baito likutis pabaigoje: jis laikomas įrašu %1</numerusform>
            <numerusform>%n baitų likutis pabaigoje: jis laikomas įrašu %1</numerusform>
            <numerusform>%n baitų likutis pabaigoje: jis laikomas įrašu %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>%n baito likutis pabaigoje: ne įrašas; kitas pridėtas žodis bus įrašytas ant jo</numerusform>
            <numerusform>%n baitų likutis pabaigoje: ne įrašas; kitas pridėtas žodis bus įrašytas ant jo</numerusform>
            <numerusform>%n baitų likutis pabaigoje: ne įrašas; kitas pridėtas žodis bus įrašytas ant jo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n įrašas, galiojančių: %1, ištrintų: %2</numerusform>
            <numerusform>%n įrašai, galiojančių: %1, ištrintų: %2</numerusform>
            <numerusform>%n įrašų, galiojančių: %1, ištrintų: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nepavyksta paleisti %1: %2</translation>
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
        <translation>naudojimas: hangman-words KOMANDA ARGUMENTAI

  list FILE          kiekvienas įrašas: numeris, galiojantis ar ištrintas, žodis, apibrėžimas (atskirta tabuliacija)
  export FILE        galiojantys įrašai kaip eilutės žodis&lt;TAB&gt;apibrėžimas; įspėjimas dėl kiekvieno
                     įrašo, kurio eilutė negali tiksliai perteikti (tuščias žodis praleidžiamas)
  import [--language=L | --unicode] TEXT FILE
                     prideda UTF-8 failo TEXT eilutes žodis&lt;TAB&gt;apibrėžimas į sąrašą FILE ir jį
                     sukuria; netinkama eilutė sustabdo importą, kol dar niekas neįrašyta
                     (eilutės baigiasi LF, CRLF arba CR)
                     Naujas sąrašas yra klasikinis (Windows-1252, žodžiai iki 11 raidžių); su
                     --language L (BCP 47 žymė: de, pt-BR) tos kalbos Unicode sąrašas (bet kokia
                     abėcėlė, žodžiai iki 20 raidžių), su --unicode sąrašas be nurodytos kalbos.
                     Sąrašas, kuriame yra žodžių, išlaiko savo rūšį
  convert [--language=L] LIST.DAT NEW.DAT
                     įrašo galiojančius LIST.DAT žodžius į naują kitos rūšies sąrašą NEW.DAT: klasikinis
                     sąrašas tampa Unicode sąrašu (kalba L), Unicode sąrašas klasikiniu; netinkamas
                     žodis įvardijamas, ir tada niekas neįrašoma
  check FILE         praneša apie likutį pabaigoje, kitas nei 0 ir -1 žymes ir daugiau nei 32767 įrašų
  compact [--force] FILE
                     pašalina ištrintus įrašus, kaip tai daro žaidimo įrašymas; ankstesnis sąrašas
                     keliauja į DATABASE.BAK darbiniame aplanke; failas, kuriame check randa
                     problemų, paliekamas ramybėje, nebent nurodytas --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     prideda aktyvius kvtml 2.0 dokumento (KDE žodžių rinkinių) įrašus: vertimo N
                     arba vertimo su lokale L tekstą (--locale de ima ir de_AT, kai nė vienas
                     vertimas nėra tiesiog de), numatytai pirmojo identifikatoriaus, kaip žodį, o
                     jo komentarą kaip apibrėžimą; netinkamas įrašas sustabdo importą, kol dar
                     niekas neįrašyta, nebent --skip-unfit, kuris prideda kitus; kiekvienas toks
                     įrašas įvardijamas
                     Skaitomi ir kvtml 1.0 dokumentai. Naujas sąrašas su --locale L yra kalbos L Unicode
                     sąrašas, kitaip klasikinis
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     įrašo galiojančius įrašus kaip kvtml 2.0 dokumentą pavadinimu T (numatytai
                     sąrašo failo vardas), jo vienintelis identifikatorius su lokale L (numatytai en)
                     Unicode sąrašo rinkinys turi sąrašo kalbą, nebent nurodytas --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     įrašo sąrašo užduočių lapą kaip PDF lokalės popieriuje (Letter Amerikoje ir
                     Filipinuose, kitur A4) pavadinimu T (numatytai sąrašo vardas be plėtinio),
                     kiekviename puslapyje eilutė vardui ir datai. KIND vocabulary (numatytai):
                     žodžių ir jų apibrėžimų lentelė sąrašo tvarka; KIND puzzle: žodžiai sumaišyta
                     tvarka kaip tarpai įrašyti, su apibrėžimais kaip užuominomis, paskui sunumeruoti
                     atsakymai ta pačia tvarka. Žodžiai yra visi sąrašo žodžiai, arba su --words
                     nurodytieji (atskirti kableliais, raidžių dydis nesvarbus; žodis, kurio
                     sąraše nėra, sustabdo komandą), su --random N atsitiktinai parinktų, su
                     --missed N žodžių, kurių klasė dažniausiai neatspėjo (iš žaidimo rezultatų).
                     Atsitiktinai sudarytas lapas apačioje turi numerį: --seed su tuo numeriu vėl
                     padaro tą patį lapą. Pasirinkimas be žodžių sustabdo komandą

Parametras su reikšme nurodomas kaip --name=REIKŠMĖ arba --name REIKŠMĖ; „--“ baigia parametrus.

Išvestis yra UTF-8; klasikiniai sąrašai saugomi Windows-1252, Unicode sąrašai UTF-8. Išėjimo būsena: 0 atlikta, 1 nepavyko arba rasta
problemų, 2 netinkamas naudojimas.

Copyright (C) 2026 Larkspur. Laisva programa pagal GNU General Public License 3 ar vėlesnę versiją
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); JOKIŲ GARANTIJŲ.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (sąraše, sukurtame su --language L arba --unicode, telpa bet kokia abėcėlė ir žodžiai iki %1 raidžių)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml versija %1 neskaitoma; skaitomos tik versijos 1.0 ir 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1“ nėra kalbos žymė (pvz., de, pt-BR ar sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 yra %2; --language ir --unicode parenka tik naujo sąrašo rūšį (hangman-words convert padaro kitos rūšies sąrašą); nieko neimportuota</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 yra %2: jis tampa klasikiniu sąrašu, kuris neturi kalbos; praleiskite --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 jau yra; convert įrašo naują sąrašą ir nekeičia jokio kito</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: netinka %n žodis (naujas sąrašas: %2); nieko neįrašyta</numerusform>
            <numerusform>%1: netinka %n žodžiai (naujas sąrašas: %2); nieko neįrašyta</numerusform>
            <numerusform>%1: netinka %n žodžių (naujas sąrašas: %2); nieko neįrašyta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n žodis iš %2 (%3)</numerusform>
            <numerusform>%1: %n žodžiai iš %2 (%3)</numerusform>
            <numerusform>%1: %n žodžių iš %2 (%3)</numerusform>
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
        <translation>naudojimas: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           žaisti šį žodžių sąrašą vietoj paskutinio žaisto; žaidimas jį įsimena
  --backups-in-data-folder
                     laikyti įrašytų sąrašų atsargines kopijas ~/.local/share/Hangman, o ne
                     darbiniame aplanke (taip žaidimą paleidžia darbalaukio meniu)
  --help             parodyti šį tekstą
  --version          parodyti versiją
</translation>
    </message>
</context>
</TS>
