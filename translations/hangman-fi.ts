<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Tietoja Wendle Hangmanista</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Wendle Hangmanin kuvake</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>Posti: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Pelin aikana F2 kertoo sanan tähän asti, väärät arvaukset ja käytetyt kirjaimet.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Sanaa ei löytynyt</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Sana:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Selitys:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Selitys</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Lisää lähdelistaan</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Lisää kohdelistaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Hirsipuu</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Onnittelut</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ONNITTELUT!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SANA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>SELITYS:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Käsi, jonka peukalo osoittaa ylös</translation>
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
        <translation>Anna uuden tiedoston nimi</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Sinun täytyy antaa uuden tiedoston nimi.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 on jo olemassa. Olemassa oleva tiedosto avataan.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Luo uusi sanalista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Kirjoita sanat</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Kopioi sanoja toisesta sanalistasta</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Tietyn kielen lista (mikä tahansa aakkosto, sanoissa enintään 20 kirjainta)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Listan kieli</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 tai %2. Valittu, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Sanojen kopiointi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Avaa &amp;lähdelista</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Avaa &amp;kohdelista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Lop&amp;eta</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lähdelista:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Kohdelista:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Lähdelista</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Kohdelista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Lähdelista, %1. Kohdelista, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Ei osumia.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 poistettu.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 muutettu.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 lisätty listaan %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Ladataanko sanalista uudelleen sellaisena kuin se nyt on?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Yhtään sanalistaa ei ole auki. Valitse ensin lista kohdasta Tiedosto &gt; Avaa.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Sanalistan muokkain</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Tulosta sanalista…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Lop&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Sanalista</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Sanalista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Selitys</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Polun tai tiedoston käyttövirhe (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Laitteen siirräntävirhe (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Tiedostoa ei löydy (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Lupa evätty (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Virheellinen proseduurikutsu tai argumentti: tekstissä on merkki, jota ei voi tallentaa sanalistaan</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Levy täynnä (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Väärä tiedostonimi tai -numero: sanalista ei ole auki</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Polun tai tiedoston käyttövirhe (%1 on %2, ei tiedosto: sitä ei avattu)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 on muuttunut: toinen ohjelma korvasi sen sen jälkeen, kun se avattiin täällä.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 on kadonnut: toinen ohjelma poisti tai siirsi sen sen jälkeen, kun se avattiin täällä.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 on muuttunut: toinen ohjelma lyhensi sitä sen jälkeen, kun se luettiin täällä.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 on muuttunut: toinen ohjelma kirjoitti siihen sen jälkeen, kun se luettiin täällä.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Lupa evätty (%1 on toisen ohjelman käytössä%2: se on täällä auki vain pelaamista varten)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Virheellinen proseduurikutsu tai argumentti: listan %1 ensimmäinen sana alkaisi niin kuin tietyn kielen lista alkaa, eikä listaa enää luettaisi sellaisena kuin se on</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datatiedostot (*.DAT)|*.DAT|Kaikki tiedostot (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Voit painaa ”Näytä vihje”.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n tyhjä</numerusform>
            <numerusform>%n tyhjää</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>väli</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 on jo käytetty.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Ei peliä.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n/%1 väärää arvausta.</numerusform>
            <numerusform>%n/%1 väärää arvausta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> %n sanassa</numerusform>
            <numerusform> %n sanassa</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Ei peliä. Listassa pitää olla vähintään kaksi sanaa.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Uusi peli, %n kirjain</numerusform>
            <numerusform>Uusi peli, %n kirjainta</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Oikein, %1. Sana tähän asti, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Väärin, %1. Sana tähän asti, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Sana tähän asti, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Väärin, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Käytetyt kirjaimet, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 esittää: Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Luo uusi sanalista</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Valitse sanalista</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Aloita peli alusta</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Paljasta sana</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Anna &amp;salainen sana…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Tilanne…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Joukkueet…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Uusi &amp;ottelu</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Aika&amp;raja</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Ei rajaa</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 sekuntia</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuutti</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuuttia</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuuttia</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuuttia</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Ää&amp;net</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Vi&amp;hjeet</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Käytä vihjeitä</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Milloin näytetään</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Ota näppäi&amp;mistö käyttöön</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Tarkkeelliset kirjaimet arvataan perus&amp;kirjaimella</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Värit&amp;ä oikeat ja väärät kirjaimet</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Näytä jäljellä olevat &amp;yritykset</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Lop&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Muokkaa sanalistaa</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Kopioi sanoja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Koko näyttö</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Näin pelaat</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Ohjeen &amp;aiheet</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Tekninen t&amp;uki</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Tietoja Wendle Hangmanista</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Taustakuvio</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Näytä vihje</translation>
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
        <translation>Listassa ei ole vihjettä tälle sanalle.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Sanalistassasi on alle 2 sanaa. Valitse sanalista, jossa on vähintään 2 sanaa, niin voit pelata.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Kuinka monen jäljellä olevan yrityksen kohdalla vihjeet tulevat? (0 poistaa vihjeet, 10:llä ne ovat aina käytössä)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Anna salainen sana</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Aika loppui.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Kirjain %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n yritys jäljellä</numerusform>
            <numerusform>%n yritystä jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Aikaa jäljellä: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Vuorossa: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n/%1 väärää arvausta</numerusform>
            <numerusform>%n/%1 väärää arvausta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, päällä</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, pois</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Vuorossa, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Aikaa jäljellä, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Nimetön aihe</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Sisällys</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Hakusanat</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Kirjoita sana ja valitse se sitten listasta:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sisällys</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Haku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Ohjeaihetta numero %1 ei valitettavasti ole.</translation>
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
        <translation>Virheellinen tiedostomuoto (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>listan otsake on katkennut</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>lista on tehty tämän ohjelman uudemmalla versiolla</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>listan otsake on vaurioitunut</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klassinen lista</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode-lista</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode-lista: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode-lista: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>symbolinen linkki</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>tiedosto, joka on aivan liian suuri lukoksi</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, prosessi %2 koneella %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>jokin ohjelma</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>Tiedostossa %1 on %2 tietuetta; sanalistaan mahtuu enintään %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Sanalistaa ei ole nimetty</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Sanalistaa %1 ei voi avata: se on %2, ei tiedosto. Se on jätetty ennalleen.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Sanalistaa %1 ei voi avata: siinä on yli %2 tietuetta. Se on jätetty ennalleen.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Lupa evätty (tiedostoa %1 ei voitu tehdä yhtä yksityiseksi kuin lista)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Sanalista %1 on toisen ohjelman käytössä (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>Listaa %1 ei voi muokata: sen lukko %2 on %3, ei lukkotiedosto; poista %2, niin voit muokata listaa</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>Listaa %1 ei voi muokata: sen lukon %2 jätti ohjelma, joka ei ole enää käynnissä (%3), ja lukko kuuluu käyttäjälle %4, joten sitä ei voi poistaa täältä; pyydä käyttäjää %4 tai ylläpitäjää poistamaan se</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Sanalistaa %1 ei voi avata: %2. Se on jätetty ennalleen.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Joukkue %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versio %1 järjestelmälle %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Ohje ei valitettavasti ole käytettävissä: ohjetiedostoa %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Ohje ei valitettavasti ole käytettävissä: ohjetiedostossa %1 ei ole ohjeaiheita.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Sana:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Selitys (vihje, voi jäädä tyhjäksi):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Joukkueet</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Pelaa joukkueittain, vuorotellen sana kerrallaan</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Joukkueiden määrä:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Joukkue %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (nimetty putki)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>merkkilaite</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>lohkolaite</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>kansio</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>pistoke</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Sana, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Sana, %1. Selitys, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 on yli %2 tavua: sitä ei luettu</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>Tiedostoa %1 ei voitu lukea tilanteena eikä siirtää syrjään</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Tämä ottelu</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Siitä asti, kun lista avattiin</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Kaikki pelit tällä listalla</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Useimmin arvaamatta jääneet sanat</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Kertaa väärin</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Nollaa tilanne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Yhtään sanalistaa ei ole auki.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Sanalista: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Voitot: %1    Häviöt: %2    Voittoja putkeen: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Voitot: %1    Häviöt: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Listan aiempaa tilannetta ei voitu lukea; se on tallessa tiedostossa %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Tilannetta ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>tämän listan</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Nollataanko tilanne ja arvaamatta jääneet sanat: %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Tilannetta ei voitu nollata: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Sanalista, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Siitä asti, kun lista avattiin, voitot %1, häviöt %2, voittoja putkeen %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Kaikki pelit tällä listalla, voitot %1, häviöt %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Kirjoita sana.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Sanassa on enintään %1 merkkiä.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Selityksessä on enintään %1 merkkiä.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Tätä tekstiä ei voi tallentaa sanalistaan.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Asetustiedosto %1 on %2, ei tiedosto, joten sitä ei luettu. Peli alkaa oletusasetuksilla, eikä niihin tehtyjä muutoksia tallenneta.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Hirsipuu</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Voi harmi</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Kasvot, joiden suu on suora viiva</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>VOI HARMI!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>SANA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>SELITYS:</translation>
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
        <translation>Sanalistaa %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 on kansio, ei sanalista.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 on %2, ei sanalista.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Sanalistaa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Sanalistassa %1 on yli %2 tietuetta, enemmän kuin sanalistaan mahtuu.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Esimerkkilista %1 puuttuu.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Esimerkkilistaa ei voitu kopioida kohteeseen %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Valittiin ”Peru”.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Avaa esimerkkilista, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Tervetuloa Wendle Hangmaniin</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Tervetuloa Wendle Hangmaniin. Avaa ensin sanalista. Valitse alta.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Avaa esimerkkilista, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Valitse avattava sanalista</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Luo uusi sanalista</translation>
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
            <numerusform>%n sekunti jäljellä</numerusform>
            <numerusform>%n sekuntia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minuutti jäljellä</numerusform>
            <numerusform>%n minuuttia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Tietyn kielen listaan mahtuu mikä tahansa aakkosto ja enintään %1 kirjaimen sanoja: luo sellainen ikkunassa ”Luo uusi sanalista” tai komennolla hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>”%1” ei voi tallentaa klassiseen sanalistaan: siinä on merkki %2, jota Windows-1252:ssa ei ole. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>sanassa ”%1” on %2 kirjainta; klassiseen sanalistaan mahtuu enintään %3 kirjaimen sanoja. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>sanan ”%1” selityksessä on %2 merkkiä; klassiseen sanalistaan mahtuu enintään %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>”%1” sisältää merkin, joka ei ole kelvollista Unicodea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>sanassa ”%1” on %2 kirjainta; sanalistaan mahtuu enintään %3 kirjaimen sanoja</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>”%1” vie enemmän kuin ne %2 tavua, jotka sanalista varaa sanalle</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>sanan ”%1” selityksessä on %2 merkkiä; sanalistaan mahtuu enintään %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>sanan ”%1” selitys vie enemmän kuin ne %2 tavua, jotka sanalista varaa selitykselle</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Väärä tietueen numero %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Liian monta tietuetta: tiedostossa %1 on %2 tietuetta, eniten mitä sanalistaan mahtuu</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; jo kirjoitettuja tietueita ei voitu perua: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 ei ole tyhjä: siitä ei voi tulla uutta listaa</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Sinun täytyy valita kohdelista.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Sinun täytyy valita lähdelista.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Lähdetiedoston täytyy olla eri kuin kohdetiedoston.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Kohdetiedoston täytyy olla eri kuin lähdetiedoston.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 lisätty listaan %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 on jo listassa %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 poistettu listasta %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sivu %1/%2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Arkki %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(ei vihjettä)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Päivämäärä:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Sana</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Selitys</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: vastaukset</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sivuja ei voitu piirtää</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Tulosta sanalista</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Tehtäväarkki</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Sanasto: sanat ja niiden selitykset</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Tehtävä: aukot ja vihjeet sekä vastaukset</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Sanat</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Kaikki listan sanat</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Satunnaisesti valitut sanat</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Sanat, jotka luokalta jäivät useimmin arvaamatta</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Kuinka monta:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Tehtävä tai satunnaiset sanat tulevat samalla numerolla samoina uudestaan; numero tulostuu arkin alareunaan.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Otsikko:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Arkin numero:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tulosta…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Esikatselu…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Tallenna PDF:nä…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Muokkaimessa valitut sanat: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>yhtään sanalistaa ei ole auki.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Sanalistaa ei voi lukea: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sivu %1/%2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Tehtäväarkkia ei voitu tulostaa.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-tiedostot (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Tallenna tehtäväarkki PDF:nä</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Tehtäväarkki tallennettiin nimellä %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Sivuja valmistellaan…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Listassa ei ole sanoja tehtäväarkille.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Ei listassa: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Muokkaimessa ei ole valittu sanoja.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Luokalta ei ole vielä jäänyt arvaamatta yhtään tämän listan sanaa.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Tehtäväarkille ei valittu sanoja.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>tiedostoa %1 ei voi kirjoittaa; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>tiedostossa %1 on %2 tietuetta; %3 lisää tekisi %4, ja sanalistaan mahtuu enintään %5; mitään ei tuotu</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>kirjoitus tiedostoon %1 epäonnistui: %2; mitään ei tuotu</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>kirjoitus tiedostoon %1 epäonnistui: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>tiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>tiedostossa %1 on %2 tietuetta; sanalistaan mahtuu enintään %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>tietue %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 rivi %2: %3; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>tiedostossa %1 on %2 riviä; sanalistaan mahtuu enintään %3 tietuetta; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: ei lisättäviä sanoja</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: lisättiin 1 sana tietueeksi %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: lisättiin %n sana tietueiksi %2–%3</numerusform>
            <numerusform>%1: lisättiin %n sanaa tietueiksi %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>tiedostoa %1 ei voi tiivistää: tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>ei tiivistetty: %1 on liian pitkä sanalistaksi</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>ei tiivistetty: %1 ei ehkä ole sanalista; --force tiivistää sen silti</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>ei tiivistetty: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>tiedoston %1 tallennus ilmoitti ongelmasta (yllä)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>sana on tyhjä, joten tuonti hylkäisi rivin; ei kirjoitettu</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>siinä oleva rivinvaihto tai sarkain kirjoitetaan välilyönniksi</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>ei kelvollista UTF-8:aa</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>sanan ja sen selityksen välissä ei ole sarkainta</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>sana on tyhjä</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 ei voi tallentaa sanalistaan (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>sanassa ”%1” on %2 merkkiä; enintään %3 mahtuu</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>sanan ”%1” selityksessä on %2 merkkiä; enintään %3 mahtuu</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>rivi %1, sarake %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>entiteettiä ”&amp;%1;” ei ole määritelty asiakirjassa, eikä mitään sen ulkopuolelta lueta</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>ei kvtml-asiakirja: sen juurielementti on &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>entiteetti ”%1” pitäisi lukea kohteesta ”%2”; mitään asiakirjan ulkopuolelta ei lueta</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ei mitään)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>millään tunnisteella ei ole kieltä ”%1” (kielet: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>ennen tietueita ei ole tunnistetta, joka kertoisi, mikä käännös on sana; nimeä se valitsimella --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>asiakirjassa ei ole tietueita</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>millään tietueella ei ole käännöstä tunnisteella ”%1” (tunnisteet: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>tietue %1: siinä oleva ohjausmerkki kirjoitetaan välilyönniksi</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>tietue %1: sen rivinvaihdot, sarkaimet tai välilyöntien jonot luetaan kvtml:stä takaisin yksittäisinä välilyönteinä</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>tietue %1: sana on tyhjä; asiakirjan tuonti ohittaa sen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>tiedostoa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>tietue ilman tunnistetta rivillä %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>tietue %1 (rivi %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>tiedostossa %1 on %2 tavua; yli %3 Mt:n kvtml-asiakirjaa ei lueta; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; mitään ei tuotu</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>sillä ei ole käännöstä tunnisteella ”%1”</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>ohitettiin 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: ei lisättäviä sanoja: %2; mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: lisättiin 1 sana tietueeksi %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: lisättiin %n sana tietueiksi %2–%3; %4</numerusform>
            <numerusform>%1: lisättiin %n sanaa tietueiksi %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>tietue %1: merkintä %2 ei ole 0 (voimassa) eikä -1 (poistettu); se luetaan voimassa olevaksi</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 tietuetta: sanalistaan mahtuu enintään %2, joten peli ei avaa sitä</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>käyttö: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>anna --translation tai --locale, ei molempia</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>tuntematon valitsin ”%1”; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>”%1” tarvitsee arvon; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>”%1” ei ole kelvollista UTF-8:aa; tämä työkalu ei voi nimetä sitä tiedostoa (nimeä se ensin uudelleen)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>tuntematon komento ”%1”; katso hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>muisti loppui</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 ottaa kokonaisluvun väliltä %2–%3, ei ”%4”</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>anna vain yksi valitsimista --words, --random ja --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>tuntematon laji ”%1”; käytä arvoa vocabulary tai puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n tietue ennen, %2 jälkeen; lista entisellään on tiedostossa %3</numerusform>
            <numerusform>%1: %n tietuetta ennen, %2 jälkeen; lista entisellään on tiedostossa %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: kirjoitettiin %n tietue tiedostosta %2</numerusform>
            <numerusform>%1: kirjoitettiin %n tietuetta tiedostosta %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>ohitettiin %1: %2 ei-aktiivista, %n, joka ei mahdu</numerusform>
            <numerusform>ohitettiin %1: %2 ei-aktiivista, %n, jotka eivät mahdu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n/%2 ei mahdu; mitään ei tuotu (--skip-unfit lisää muut)</numerusform>
            <numerusform>%1: %n/%2 ei mahdu; mitään ei tuotu (--skip-unfit lisää muut)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n tietueesta</numerusform>
            <numerusform>%n tietueesta</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kvtml-lukijaa ei voi ladata: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>lopussa %n tavun pätkä: se lasketaan tietueeksi %1</numerusform>
            <numerusform>lopussa %n tavun pätkä: se lasketaan tietueeksi %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>lopussa %n tavun pätkä: ei tietue; seuraava lisätty sana kirjoitetaan sen päälle</numerusform>
            <numerusform>lopussa %n tavun pätkä: ei tietue; seuraava lisätty sana kirjoitetaan sen päälle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n tietue, %1 voimassa, %2 poistettu</numerusform>
            <numerusform>%n tietuetta, %1 voimassa, %2 poistettu</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>ohjelmaa %1 ei voi käynnistää: %2</translation>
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
        <translation>käyttö: hangman-words KOMENTO ARGUMENTIT

  list FILE          jokainen tietue: numero, voimassa tai poistettu, sana, selitys (sarkaimin erotettuna)
  export FILE        voimassa olevat tietueet riveinä sana&lt;TAB&gt;selitys; varoitus jokaisesta tietueesta,
                     jota rivi ei pysty välittämään tarkasti (tyhjä sana jätetään pois)
  import [--language=L | --unicode] TEXT FILE
                     lisää UTF-8-tiedoston TEXT rivit sana&lt;TAB&gt;selitys listaan FILE ja luo sen
                     tarvittaessa; rivi, joka ei mahdu, pysäyttää tuonnin ennen kuin mitään
                     kirjoitetaan (rivit päättyvät LF, CRLF tai CR)
                     Uusi lista on klassinen (Windows-1252, sanoissa enintään 11 kirjainta);
                     valinnalla --language L (BCP 47 -tunniste: de, pt-BR) kielen L Unicode-lista
                     (mikä tahansa aakkosto, sanoissa enintään 20 kirjainta), valinnalla --unicode
                     lista ilman nimettyä kieltä. Lista, jossa on sanoja, säilyttää lajinsa
  convert [--language=L] LIST.DAT NEW.DAT
                     kirjoittaa listan LIST.DAT voimassa olevat sanat toisen lajin uuteen listaan
                     NEW.DAT: klassisesta listasta tulee (kielen L) Unicode-lista, Unicode-listasta
                     klassinen; sana, joka ei mahdu, nimetään, eikä silloin kirjoiteta mitään
  check FILE         ilmoittaa lopun pätkästä, muista merkinnöistä kuin 0 ja -1 ja yli 32767 tietueesta
  compact [--force] FILE
                     poistaa poistetut tietueet kuten pelin tallennus; lista entisellään menee
                     tiedostoon DATABASE.BAK työhakemistossa; tiedosto, josta check löytää ongelmia,
                     jätetään rauhaan, ellei --force ole annettu
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     lisää kvtml 2.0 -asiakirjan (KDE:n sanakokoelmat) aktiiviset tietueet:
                     käännöksen N tai sen käännöksen, jonka kieli on L (--locale de ottaa myös
                     de_AT:n, kun mikään käännös ei ole pelkkä de), oletuksena ensimmäisen
                     tunnisteen, tekstin sanaksi ja sen kommentin selitykseksi; tietue, joka ei
                     mahdu, pysäyttää tuonnin ennen kuin mitään kirjoitetaan, ellei --skip-unfit,
                     joka lisää muut; jokainen tällainen tietue nimetään
                     Myös kvtml 1.0 -asiakirjat luetaan. Uusi lista on valinnalla --locale L kielen
                     L Unicode-lista, muuten klassinen lista
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     kirjoittaa voimassa olevat tietueet kvtml 2.0 -asiakirjaksi, jonka otsikko on
                     T (oletus: listan tiedostonimi) ja ainoan tunnisteen kieli L (oletus: en)
                     Unicode-listan kokoelmalla on listan kieli, ellei --locale ole annettu
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     kirjoittaa listasta tehtäväarkin PDF:nä alueen paperikoolle (Letter
                     Amerikassa ja Filippiineillä, muuten A4), otsikkona T (oletus: listan nimi
                     ilman päätettä), joka sivulla rivi nimelle ja päivämäärälle. KIND vocabulary
                     (oletus): taulukko sanoista ja niiden selityksistä listan järjestyksessä; KIND
                     puzzle: sanat sekoitetussa järjestyksessä aukkoina täytettäviksi selitykset
                     vihjeinä, sitten numeroidut vastaukset samassa järjestyksessä. Sanat ovat
                     kaikki listan sanat, tai --words-valitsimella nimetyt (pilkuin erotettuina,
                     kirjainkoolla ei väliä; sana, jota listassa ei ole, pysäyttää komennon),
                     --random N:llä satunnaisesti valitut, --missed N:llä ne N, jotka luokalta
                     jäivät useimmin arvaamatta (pelin tilanteesta). Sattuman mukaan tehdyn arkin
                     alareunassa on numero: --seed sillä numerolla tekee saman arkin uudestaan.
                     Valinta ilman sanoja pysäyttää komennon

Arvon ottava valitsin annetaan muodossa --name=ARVO tai --name ARVO; ”--” päättää valitsimet.

Tuloste on UTF-8:aa; klassiset listat tallentavat Windows-1252:ta, Unicode-listat UTF-8:aa. Paluuarvo:
0 valmis, 1 epäonnistui tai ongelmia löytyi, 2 väärä käyttö.

Copyright (C) 2026 Larkspur. Vapaa ohjelma GNU General Public License -lisenssin version 3 tai
myöhemmän ehdoin (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); EI MITÄÄN TAKUUTA.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (valinnalla --language L tai --unicode tehtyyn listaan mahtuu mikä tahansa aakkosto ja enintään %1 kirjaimen sanoja)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml-versiota %1 ei lueta; vain versiot 1.0 ja 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>”%1” ei ole kielitunniste (kuten de, pt-BR tai sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 on %2; --language ja --unicode valitsevat vain uuden listan lajin (hangman-words convert tekee toisen lajin listan); mitään ei tuotu</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 on %2: siitä tulee klassinen lista, jolla ei ole kieltä; jätä --language pois</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 on jo olemassa; convert kirjoittaa uuden listan eikä muuta mitään muuta listaa</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n sana ei mahdu (%2); mitään ei kirjoitettu</numerusform>
            <numerusform>%1: %n sanaa ei mahdu (%2); mitään ei kirjoitettu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n sana lähteestä %2 (%3)</numerusform>
            <numerusform>%1: %n sanaa lähteestä %2 (%3)</numerusform>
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
        <translation>käyttö: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           pelaa tätä sanalistaa viimeksi pelatun sijaan; peli muistaa sen
  --backups-in-data-folder
                     pidä tallennettujen listojen varmuuskopiot kansiossa ~/.local/share/Hangman
                     työhakemiston sijaan (näin työpöydän valikko käynnistää pelin)
  --help             näytä tämä teksti
  --version          näytä versio
</translation>
    </message>
</context>
</TS>
