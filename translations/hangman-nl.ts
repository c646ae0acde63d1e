<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Over Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Pictogram van Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>E-mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Tijdens een spel zegt F2 het woord tot nu toe, de foute pogingen en de gebruikte letters.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Woord niet gevonden</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Betekenis:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Aan bronlijst toevoegen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Aan doellijst toevoegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Galgje</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GEFELICITEERD!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>WOORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>BETEKENIS:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Een hand met de duim omhoog</translation>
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
        <translation>Geef een naam voor het nieuwe bestand</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Je moet een naam voor het nieuwe bestand opgeven.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Woorden intypen</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Maken met woorden uit een andere woordenlijst</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 bestaat al. Het bestaande bestand wordt geopend.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Een lijst in een taal (elk alfabet, woorden tot 20 letters)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>De taal van de lijst</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, of %2. Gekozen, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Woorden overzetten</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Bronlijst:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Doellijst:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Bronlijst</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Doellijst</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Bronlijst openen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Doellijst openen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Bronlijst, %1. Doellijst, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Woordenlijsteditor</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>De woordenlijst opnieuw laden zoals hij nu is?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Er is geen woordenlijst geopend. Kies er eerst een met Bestand &gt; Openen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Woordenlijst afdrukken…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Geen overeenkomst.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 verwijderd.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 gewijzigd.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 toegevoegd aan %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Fout bij toegang tot pad of bestand (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>In-/uitvoerfout van apparaat (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Bestand niet gevonden (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Toegang geweigerd (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Ongeldige aanroep of ongeldig argument: de tekst bevat een teken dat een woordenlijst niet kan opslaan</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Schijf vol (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Ongeldige bestandsnaam of -nummer: de woordenlijst is niet geopend</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Fout bij toegang tot pad of bestand (%1 is %2, geen bestand: niet geopend)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 is veranderd: een ander programma heeft hem vervangen nadat hij hier geopend was.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 is weg: een ander programma heeft hem gewist of verplaatst nadat hij hier geopend was.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 is veranderd: een ander programma heeft hem ingekort nadat hij hier gelezen was.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 is veranderd: een ander programma heeft erin geschreven nadat hij hier gelezen was.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Toegang geweigerd (%1 is in gebruik door een ander programma%2: hij is hier alleen geopend om te spelen)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Ongeldige aanroep of ongeldig argument: het eerste woord van %1 zou beginnen zoals een lijst in een taal, en de lijst zou niet meer gelezen worden zoals ze is</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Gegevensbestanden (*.DAT)|*.DAT|Alle bestanden (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Toon hint is beschikbaar.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 is al gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>leeg</numerusform>
            <numerusform>%n lege plekken</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Geen spel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n van %1 foute pogingen.</numerusform>
            <numerusform>%n van %1 foute pogingen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> in %n woord</numerusform>
            <numerusform> in %n woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Geen spel. De lijst heeft minstens twee woorden nodig.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nieuw spel, %n letter</numerusform>
            <numerusform>Nieuw spel, %n letters</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Goed, %1. Woord tot nu toe, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Fout, %1. Woord tot nu toe, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Woord tot nu toe, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Fout, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Gebruikte letters, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 presenteert Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Achtergrondpatroon</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Toon hint</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Woordenlijst kiezen</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Spel opnieuw beginnen</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Geheim woord invoeren…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>S&amp;cores…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Hints</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Hints aanzetten</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Wanneer tonen</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Toetsenbord aanzetten</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Letters met accent worden geraden met hun gewone letter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Woordenlijst bewerken</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>Woorden &amp;overzetten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Hoe speel je</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>H&amp;elponderwerpen</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Technische ondersteuning</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Over Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Goede en foute letters &amp;kleuren</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Resterende pogingen tonen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Woord &amp;onthullen</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>T&amp;eams…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Nieuwe we&amp;dstrijd</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Tijdsl&amp;imiet</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 seconden</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minuut</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minuten</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minuten</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuten</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Gel&amp;uiden</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Geen hint in de lijst voor dit woord.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Je woordenlijst heeft minder dan 2 woorden. Kies een lijst met minstens 2 woorden om te spelen.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bij hoeveel resterende pogingen komen de hints? (0 zet hints uit, bij 10 zijn ze er altijd)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Geheim woord invoeren</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>De tijd is om.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Letter %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Nog %n poging</numerusform>
            <numerusform>Nog %n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Aan de beurt: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n van %1 foute pogingen</numerusform>
            <numerusform>%n van %1 foute pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, aan</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, uit</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Aan de beurt, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Resterende tijd, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Onderwerp zonder titel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Typ een woord en kies het uit de lijst:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Er is helaas geen helponderwerp nummer %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Ongeldige bestandsindeling (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>de kop van de lijst is afgebroken</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>de lijst is gemaakt door een nieuwere versie van dit programma</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>de kop van de lijst is beschadigd</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klassieke lijst</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode-lijst</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode-lijst: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode-lijst: %1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>een symbolische koppeling</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>een bestand dat veel te groot is voor een vergrendeling</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 heeft %2 records; een woordenlijst bevat er hoogstens %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Geen woordenlijst genoemd</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>De woordenlijst %1 kan niet worden geopend: hij heeft meer dan %2 records. Hij is gelaten zoals hij was.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Toegang geweigerd (%1 kon niet zo privé als de lijst worden gemaakt)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>De woordenlijst %1 kan niet worden geopend: hij is %2, geen bestand. Hij is gelaten zoals hij was.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proces %2 op %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>een programma</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>De woordenlijst %1 is in gebruik door een ander programma (%2).<byte value="xd"/>Hij is hier alleen geopend om te spelen: de woorden kunnen hier niet worden toegevoegd, gewijzigd of gewist tot dat programma hem heeft gesloten.<byte value="xd"/>Draait dat programma niet meer, wis dan %3 en open de lijst opnieuw.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>De lijst is hier alleen geopend om te spelen.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 kan niet worden bewerkt: de vergrendeling %2 is %3, geen vergrendelingsbestand; verwijder %2 om de lijst te bewerken</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 kan niet worden bewerkt: de vergrendeling %2 is achtergelaten door een programma dat niet meer draait (%3) en is van de gebruiker %4, dus kan hier niet worden verwijderd; vraag %4 of een beheerder om haar te verwijderen</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>De woordenlijst %1 kan niet worden geopend: %2. Ze is gelaten zoals ze was.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versie %1 voor %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Helaas is er geen help: het helpbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Helaas is er geen help: het helpbestand %1 bevat geen onderwerpen.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Betekenis (de hint, mag leeg blijven):</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>In &amp;teams spelen, om beurten per woord</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Aantal teams:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Team %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>een FIFO (een named pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Het woord, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Het woord, %1. Betekenis, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 is groter dan %2 bytes: het is niet gelezen</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 kon niet als scores worden gelezen en ook niet opzij worden gezet</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Sinds deze lijst is geopend</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Alle spellen met deze lijst</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Vaakst gemiste woorden</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Keer gemist</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Scores wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Er is geen woordenlijst geopend.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Gewonnen: %1    Verloren: %2    Op rij gewonnen: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Gewonnen: %1    Verloren: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>deze lijst</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>De scores en gemiste woorden van %1 wissen?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Woordenlijst: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>De scores konden niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>De scores konden niet worden gewist: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Deze wedstrijd</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Eerdere scores van deze lijst konden niet worden gelezen; ze staan in %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Woordenlijst, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Sinds deze lijst geopend is, gewonnen %1, verloren %2, op rij gewonnen %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Alle spellen met deze lijst, gewonnen %1, verloren %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Typ een woord.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Een woord heeft hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Een betekenis heeft hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Een woordenlijst kan deze tekst niet bevatten.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Het instellingenbestand %1 is %2, geen bestand, en is daarom niet gelezen. Het spel start met de standaardinstellingen, en wijzigingen daarin worden niet bewaard.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Galgje</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Jammer</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Een gezicht met een rechte mond</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>JAMMER!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>WOORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>BETEKENIS:</translation>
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
        <translation>De woordenlijst %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 is een map, geen woordenlijst.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>De woordenlijst %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>De woordenlijst %1 heeft meer dan %2 records, meer dan een woordenlijst kan bevatten.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>De voorbeeldlijst %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>De voorbeeldlijst kon niet naar %1 worden gekopieerd.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 is %2, geen woordenlijst.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuleren is gekozen.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>De voorbeeldlijst openen, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Welkom bij Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Welkom bij Wendle Hangman. Open eerst een woordenlijst. Kies hieronder een optie.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>De voorbeeldlijst openen, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Een woordenlijst kiezen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Nieuwe woordenlijst maken</translation>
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
            <numerusform>Nog %n seconde</numerusform>
            <numerusform>Nog %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Nog %n minuut</numerusform>
            <numerusform>Nog %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Een lijst in een taal bevat elk alfabet en woorden van hoogstens %1 letters: maak er een met &quot;Nieuwe woordenlijst maken&quot; of met hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>&quot;%1&quot; kan niet in een klassieke woordenlijst worden opgeslagen: het bevat %2, dat Windows-1252 niet heeft. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>&quot;%1&quot; heeft %2 letters; een klassieke woordenlijst bevat woorden van hoogstens %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>de betekenis van &quot;%1&quot; heeft %2 tekens; een klassieke woordenlijst bevat er hoogstens %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>&quot;%1&quot; bevat een teken dat geen geldige Unicode is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>&quot;%1&quot; heeft %2 letters; een woordenlijst bevat woorden van hoogstens %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>&quot;%1&quot; neemt meer dan de %2 bytes in die een woordenlijst voor een woord opslaat</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>de betekenis van &quot;%1&quot; heeft %2 tekens; een woordenlijst bevat er hoogstens %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>de betekenis van &quot;%1&quot; neemt meer dan de %2 bytes in die een woordenlijst voor een betekenis opslaat</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Ongeldig recordnummer %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; de al geschreven records konden niet worden teruggedraaid: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Te veel records: %1 bevat %2 records, het maximum van een woordenlijst</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 is niet leeg: het kan geen nieuwe lijst worden</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Je moet een doellijst kiezen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Je moet een bronlijst kiezen.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Het bronbestand moet een ander bestand zijn dan het doelbestand.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Het doelbestand moet een ander bestand zijn dan het bronbestand.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 toegevoegd aan %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 staat al in %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 verwijderd uit %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(geen hint)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: antwoorden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>de pagina&apos;s konden niet worden getekend</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Woordenlijst afdrukken</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Woordenschat: de woorden en hun betekenis</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Puzzel: open plekken en hints, met antwoorden</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Voorbeeld…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als pdf…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>er is geen woordenlijst geopend.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Het werkblad kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Pdf-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Werkblad opslaan als pdf</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>De woordenlijst kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Alle woorden van de lijst</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Willekeurig gekozen woorden</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>De woorden die de klas het vaakst miste</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hoeveel:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Een puzzel of willekeurig gekozen woorden komen met hetzelfde nummer weer hetzelfde uit; het staat onderaan het blad.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Bladnummer:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>De in de editor geselecteerde woorden: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Het werkblad is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>De pagina&apos;s worden voorbereid…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>De lijst heeft geen woorden voor een werkblad.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Niet in de lijst: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Er zijn geen woorden geselecteerd in de editor.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>De klas heeft nog geen woord van deze lijst gemist.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Er zijn geen woorden gekozen voor het werkblad.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>gebruik: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>geef --translation of --locale, niet allebei</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>onbekende optie &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>&quot;%1&quot; heeft een waarde nodig; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>&quot;%1&quot; is geen geldige UTF-8; dit programma kan dat bestand niet noemen (geef het eerst een andere naam)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>onbekende opdracht &quot;%1&quot;; zie hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>geen geheugen meer</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 kan niet worden geschreven; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 heeft %2 records; %3 erbij maakt %4, en een woordenlijst bevat er hoogstens %5; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>schrijven naar %1 mislukt: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>schrijven naar %1 mislukt: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 heeft %2 records; een woordenlijst bevat er hoogstens %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>record %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 regel %2: %3; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 heeft %2 regels; een woordenlijst bevat hoogstens %3 records; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: geen woorden om toe te voegen</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>kan %1 niet compact maken: bestand niet gevonden</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>niet compact gemaakt: %1 is te lang voor een woordenlijst</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>niet compact gemaakt: %1 is misschien geen woordenlijst; --force maakt het toch compact</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>het opslaan van %1 meldde een probleem (hierboven)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>het woord is leeg, dus de import zou de regel weigeren; niet geschreven</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>een regeleinde of tab erin wordt als spatie geschreven</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>geen geldige UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>geen tab tussen het woord en de betekenis</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>het woord is leeg</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 kan niet in een woordenlijst worden opgeslagen (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>het woord &quot;%1&quot; heeft %2 tekens; er passen er hoogstens %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>de betekenis van &quot;%1&quot; heeft %2 tekens; er passen er hoogstens %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>de entiteit &quot;&amp;%1;&quot; is niet gedefinieerd in het document, en niets daarbuiten wordt gelezen</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>geen kvtml-document: het hoofdelement is &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>de entiteit &quot;%1&quot; moet uit &quot;%2&quot; worden gelezen; niets buiten het document wordt gelezen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>geen identifier heeft de taal &quot;%1&quot; (de talen: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>geen identifier staat vóór de items om te zeggen welke vertaling het woord is; geef die met --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>het document heeft geen items</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>geen item heeft een vertaling met id &quot;%1&quot; (de identifiers: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>record %1: een stuurteken erin wordt als spatie geschreven</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>record %1: de regeleinden, tabs of reeksen spaties komen uit kvtml terug als losse spaties</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>record %1: het woord is leeg; importeren van het document slaat het over</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>het item zonder id op regel %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>item %1 (regel %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 heeft %2 bytes; een kvtml-document van meer dan %3 MB wordt niet gelezen; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>het heeft geen vertaling met id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 overgeslagen</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: geen woorden om toe te voegen: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>record %1: vlag %2 is 0 (actief) noch -1 (gewist); het wordt als actief gelezen</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 records: een woordenlijst bevat er hoogstens %2, dus het spel opent hem niet</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>onbekende soort &quot;%1&quot;; gebruik vocabulary of puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>niet compact gemaakt: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 verwacht een geheel getal van %2 tot %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>geef één van --words, --random en --missed, niet meer</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: 1 woord toegevoegd als record %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: %n woord toegevoegd als records %2 tot en met %3</numerusform>
            <numerusform>%1: %n woorden toegevoegd als records %2 tot en met %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: 1 woord toegevoegd als record %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: %n woord toegevoegd als records %2 tot en met %3; %4</numerusform>
            <numerusform>%1: %n woorden toegevoegd als records %2 tot en met %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n record ervoor, %2 erna; de lijst zoals hij was staat in %3</numerusform>
            <numerusform>%1: %n records ervoor, %2 erna; de lijst zoals hij was staat in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: %n item geschreven uit %2</numerusform>
            <numerusform>%1: %n items geschreven uit %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 overgeslagen: %2 inactief, %n dat niet past</numerusform>
            <numerusform>%1 overgeslagen: %2 inactief, %n die niet passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n van %2 past niet; er is niets geïmporteerd (--skip-unfit voegt de andere toe)</numerusform>
            <numerusform>%1: %n van %2 passen niet; er is niets geïmporteerd (--skip-unfit voegt de andere toe)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>los stuk van %n byte aan het eind: het telt als record %1</numerusform>
            <numerusform>los stuk van %n bytes aan het eind: het telt als record %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>los stuk van %n byte aan het eind: geen record; het volgende toegevoegde woord overschrijft het</numerusform>
            <numerusform>los stuk van %n bytes aan het eind: geen record; het volgende toegevoegde woord overschrijft het</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n record, %1 actief, %2 gewist</numerusform>
            <numerusform>%n records, %1 actief, %2 gewist</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>kan %1 niet starten: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kan de kvtml-lezer niet laden: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (een lijst gemaakt met --language L of --unicode bevat elk alfabet en woorden van hoogstens %1 letters)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml-versie %1 wordt niet gelezen; alleen de versies 1.0 en 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>&quot;%1&quot; is geen taalcode (zoals de, pt-BR of sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 is een %2; --language en --unicode kiezen alleen de soort van een nieuwe lijst (hangman-words convert maakt een lijst van de andere soort); er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 is een %2: ze wordt een klassieke lijst, die geen taal heeft; laat --language weg</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 bestaat al; convert schrijft een nieuwe lijst en wijzigt geen andere</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n woord past niet in een %2; er is niets geschreven</numerusform>
            <numerusform>%1: %n woorden passen niet in een %2; er is niets geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n woord uit %2, als %3</numerusform>
            <numerusform>%1: %n woorden uit %2, als %3</numerusform>
        </translation>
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
        <translation>gebruik: hangman-words OPDRACHT ARGUMENTEN

  list FILE          elk record: nummer, actief of gewist, woord, betekenis (gescheiden door tabs)
  export FILE        de actieve records als regels woord&lt;TAB&gt;betekenis; een waarschuwing voor elk record
                     dat een regel niet precies kan weergeven (een leeg woord blijft weg)
  import [--language=L | --unicode] TEXT FILE
                     voegt de regels woord&lt;TAB&gt;betekenis van het UTF-8-bestand TEXT toe aan de lijst FILE
                     en maakt die zo nodig; een regel die niet past stopt de import voordat er iets
                     geschreven is (regels eindigen op LF, CRLF of CR)
                     Een nieuwe lijst is een klassieke (Windows-1252, woorden van hoogstens 11 letters); met
                     --language L (een BCP 47-code: de, pt-BR) een Unicode-lijst van die taal (elk alfabet,
                     woorden van hoogstens 20 letters), met --unicode een zonder genoemde taal.
                     Een lijst die woorden bevat, houdt haar soort
  convert [--language=L] LIST.DAT NEW.DAT
                     schrijft de actieve woorden van LIST.DAT naar de nieuwe lijst NEW.DAT van de andere
                     soort: een klassieke lijst wordt een Unicode-lijst (van taal L), een Unicode-lijst een
                     klassieke; een woord dat niet past wordt genoemd, en dan wordt er niets geschreven
  check FILE         meldt een los stuk aan het eind, vlaggen anders dan 0 en -1 en meer dan 32767 records
  compact [--force] FILE
                     haalt de gewiste records weg zoals opslaan in het spel; de lijst zoals hij was gaat
                     naar DATABASE.BAK in de werkmap; een bestand waarin check problemen vindt blijft
                     ongemoeid, behalve met --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     voegt de actieve items van een kvtml 2.0-document toe (de woordverzamelingen van KDE):
                     de tekst van vertaling N, of van de vertaling met taal L (--locale de neemt ook de_AT
                     als geen vertaling precies de is), anders die van de eerste identifier, als woord,
                     het commentaar als betekenis; een item dat niet past stopt de import voordat er iets
                     geschreven is, behalve met --skip-unfit, dat de andere toevoegt; elk zo&apos;n item wordt
                     genoemd
                     Ook kvtml 1.0-documenten worden gelezen. Een nieuwe lijst is met --locale L een
                     Unicode-lijst van L, anders een klassieke
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     schrijft de actieve records als kvtml 2.0-document met titel T (anders de
                     bestandsnaam van de lijst), de enige identifier met taal L (anders en)
                     De verzameling van een Unicode-lijst heeft de taal van de lijst, behalve met --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     schrijft een werkblad van de lijst als PDF op het papier van de landinstelling
                     (Letter in Amerika en op de Filipijnen, anders A4), met de titel T (standaard de
                     naam van de lijst zonder extensie), elke pagina met een regel voor naam en datum.
                     KIND vocabulary (standaard): een tabel van de woorden en hun definities, in de
                     volgorde van de lijst; KIND puzzle: de woorden in een geschudde volgorde, als open
                     plekken om in te vullen met hun definities als hints, daarna genummerde antwoorden
                     in dezelfde volgorde. De woorden zijn alle woorden van de lijst, of met --words de
                     genoemde (gescheiden door komma&apos;s, hoofdletters of niet; een woord dat de lijst mist
                     stopt de opdracht), met --random N willekeurig gekozen, met --missed de N die de
                     klas het vaakst miste (uit de scores van het spel). Een blad dat van het toeval
                     afhangt heeft onderaan een nummer: --seed met dat nummer maakt hetzelfde blad
                     opnieuw. Een keuze zonder woorden stopt de opdracht

Een optie met een waarde wordt gegeven als --naam=WAARDE of --naam WAARDE; &quot;--&quot; beëindigt de opties.

Uitvoer is UTF-8; klassieke lijsten slaan Windows-1252 op, Unicode-lijsten UTF-8. Afsluitstatus: 0 klaar, 1 mislukt of problemen
gevonden, 2 verkeerd gebruik.

Copyright (C) 2026 Larkspur. Vrije software onder de GNU General Public License, versie 3 of later
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); er is GEEN GARANTIE.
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
        <translation>gebruik: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           deze woordenlijst spelen in plaats van de laatst gespeelde; het spel onthoudt hem
  --backups-in-data-folder
                     de reservekopieën van opgeslagen lijsten in ~/.local/share/Hangman bewaren in
                     plaats van in de werkmap (zo start het bureaubladmenu het spel)
  --help             deze tekst tonen
  --version          de versie tonen
</translation>
    </message>
</context>
</TS>
