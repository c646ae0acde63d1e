<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Σχετικά με το Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Εικονίδιο του Wendle Hangman</translation>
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
        <translation>Κατά τη διάρκεια του παιχνιδιού, το F2 διαβάζει τη λέξη ως τώρα, τις λάθος προσπάθειες και τα γράμματα που χρησιμοποιήθηκαν.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Η λέξη δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Λέξη:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Ορισμός:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Προσθήκη στη λίστα προέλευσης</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Προσθήκη στη λίστα-στόχο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Κρεμάλα</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Συγχαρητήρια</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ΜΠΡΑΒΟ!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ΛΕΞΗ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ΟΡΙΣΜΟΣ:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ένα χέρι με τον αντίχειρα προς τα πάνω</translation>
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
        <translation>Γράψε ένα όνομα για το νέο αρχείο</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Πρέπει να γράψεις το όνομα του νέου αρχείου.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>Το %1 υπάρχει ήδη. Ανοίγει το υπάρχον αρχείο.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Δημιουργία νέας λίστας λέξεων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Γράφοντας λέξεις</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Μεταφέροντας λέξεις από άλλη λίστα</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Λίστα σε μια γλώσσα (κάθε αλφάβητο, λέξεις έως 20 γράμματα)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Η γλώσσα της λίστας</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 ή %2. Επιλογή, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Μεταφορά λέξεων</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Άνοιγμα λίστας &amp;προέλευσης</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Άνοιγμα λίστας προο&amp;ρισμού</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Λίστα προέλευσης:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Λίστα προορισμού:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Λίστα προέλευσης</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Λίστα προορισμού</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Λίστα προέλευσης, %1. Λίστα προορισμού, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Κανένα αποτέλεσμα.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Διαγράφηκε: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Άλλαξε: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Η λέξη %1 προστέθηκε στο %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Να φορτωθεί ξανά η λίστα λέξεων, όπως είναι τώρα;</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Δεν είναι ανοιχτή καμία λίστα λέξεων. Διάλεξε πρώτα μία από το Αρχείο &gt; Άνοιγμα.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>Ε&amp;κτύπωση λίστας λέξεων…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Λίστα λέξεων</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Λίστα λέξεων</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Σφάλμα πρόσβασης σε διαδρομή ή αρχείο (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Σφάλμα εισόδου/εξόδου συσκευής (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Το αρχείο δεν βρέθηκε (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Άρνηση πρόσβασης (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Μη έγκυρη κλήση ή όρισμα: το κείμενο περιέχει χαρακτήρα που μια λίστα λέξεων δεν μπορεί να αποθηκεύσει</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Ο δίσκος είναι γεμάτος (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Λάθος όνομα ή αριθμός αρχείου: η λίστα λέξεων δεν είναι ανοιχτή</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Σφάλμα πρόσβασης σε διαδρομή ή αρχείο (το %1 είναι %2, όχι αρχείο: δεν άνοιξε)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Δεν γράφτηκε τίποτα.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Το %1 άλλαξε: ένα άλλο πρόγραμμα το αντικατέστησε αφού άνοιξε εδώ.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Το %1 χάθηκε: ένα άλλο πρόγραμμα το διέγραψε ή το μετακίνησε αφού άνοιξε εδώ.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Το %1 άλλαξε: ένα άλλο πρόγραμμα το μίκρυνε αφού διαβάστηκε εδώ.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Το %1 άλλαξε: ένα άλλο πρόγραμμα έγραψε σε αυτό αφού διαβάστηκε εδώ.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Άρνηση πρόσβασης (το %1 χρησιμοποιείται από άλλο πρόγραμμα%2: εδώ είναι ανοιχτό μόνο για παιχνίδι)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Μη έγκυρη κλήση ή όρισμα: η πρώτη λέξη του %1 θα άρχιζε όπως αρχίζει μια λίστα σε μια γλώσσα, και η λίστα δεν θα διαβαζόταν πια όπως είναι</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Αρχεία δεδομένων (*.DAT)|*.DAT|Όλα τα αρχεία (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Μπορείς να χρησιμοποιήσεις την υπόδειξη.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n κενό</numerusform>
            <numerusform>%n κενά</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>κενό διάστημα</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Το γράμμα %1 έχει ήδη χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένα</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Δεν υπάρχει παιχνίδι.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n από %1 λάθος προσπάθειες.</numerusform>
            <numerusform>%n από %1 λάθος προσπάθειες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> σε %n λέξη</numerusform>
            <numerusform> σε %n λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Δεν υπάρχει παιχνίδι. Η λίστα χρειάζεται τουλάχιστον δύο λέξεις.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Νέο παιχνίδι, %n γράμμα</numerusform>
            <numerusform>Νέο παιχνίδι, %n γράμματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Σωστό, %1. Ως τώρα, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Λάθος, %1. Ως τώρα, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Ως τώρα, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Λάθος, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Γράμματα που χρησιμοποιήθηκαν, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>Η %1 παρουσιάζει το Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Δημιουργία νέας λίστας λέξεων</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Επι&amp;λογή λίστας λέξεων</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Επανεκκίνηση παιχνιδιού</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Αποκάλυψη λέξης</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Εισαγωγή &amp;μυστικής λέξης…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Σκορ…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Ομάδες…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Νέος α&amp;γώνας</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Χρονικό ό&amp;ριο</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Ανενεργό</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 λεπτό</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 λεπτά</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 λεπτά</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 λεπτά</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Ή&amp;χοι</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Υποδείξεις</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Ενεργοποίηση υποδείξεων</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Πότε εμφανίζονται</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Ενεργοποίηση &amp;πληκτρολογίου</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Τα τονισμένα γράμματα μαντεύονται με το απλό τους γράμμα</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Χρωματισμός σωστών και λά&amp;θος γραμμάτων</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Εμ&amp;φάνιση υπόλοιπων προσπαθειών</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Επεξεργασία λίστας λέξεων</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Μεταφορά λέξεων</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Προβο&amp;λή</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Πώς παίζεται</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Θέματα βοήθειας</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Τεχνική υποστήριξη</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>Σ&amp;χετικά με το Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Μοτίβο φόντου</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Υπόδειξη</translation>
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
        <translation>Η λίστα δεν έχει υπόδειξη για αυτή τη λέξη.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Η λίστα σου έχει λιγότερες από 2 λέξεις. Για να παίξεις, διάλεξε μια λίστα με τουλάχιστον 2 λέξεις.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Με πόσες προσπάθειες ακόμα να εμφανίζονται οι υποδείξεις; (το 0 τις απενεργοποιεί, με το 10 είναι πάντα διαθέσιμες)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Εισαγωγή μυστικής λέξης</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Ο χρόνος τελείωσε.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Γράμμα %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Απομένει %n προσπάθεια</numerusform>
            <numerusform>Απομένουν %n προσπάθειες</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Χρόνος που απομένει: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Σειρά έχει: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n από %1 λάθος προσπάθειες</numerusform>
            <numerusform>%n από %1 λάθος προσπάθειες</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, ενεργό</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, ανενεργό</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Σειρά έχει %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Χρόνος που απομένει, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Θέμα χωρίς τίτλο</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενα</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Γράψε μια λέξη και διάλεξέ την από τη λίστα:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Περιεχόμενα</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Αναζήτηση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Δυστυχώς δεν υπάρχει θέμα βοήθειας με αριθμό %1.</translation>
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
        <translation>Λανθασμένη μορφή αρχείου (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>η κεφαλίδα της λίστας είναι κομμένη</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>η λίστα φτιάχτηκε από νεότερη έκδοση αυτού του προγράμματος</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>η κεφαλίδα της λίστας είναι κατεστραμμένη</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>κλασική λίστα</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>λίστα Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>λίστα Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>λίστα Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>συμβολικός σύνδεσμος</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>αρχείο πολύ μεγάλο για κλείδωμα</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, διεργασία %2 στο %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ένα πρόγραμμα</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>Το %1 έχει %2 εγγραφές· μια λίστα λέξεων χωράει το πολύ %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Δεν ορίστηκε λίστα λέξεων</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Η λίστα λέξεων %1 δεν μπορεί να ανοίξει: είναι %2, όχι αρχείο. Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Η λίστα λέξεων %1 δεν μπορεί να ανοίξει: έχει πάνω από %2 εγγραφές. Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Άρνηση πρόσβασης (το %1 δεν μπόρεσε να γίνει τόσο ιδιωτικό όσο η λίστα)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Η λίστα λέξεων %1 χρησιμοποιείται από άλλο πρόγραμμα (%2).<byte value="xd"/>Εδώ είναι ανοιχτή μόνο για παιχνίδι: οι λέξεις της δεν μπορούν να προστεθούν, να αλλάξουν ή να διαγραφούν εδώ, μέχρι να την κλείσει εκείνο το πρόγραμμα.<byte value="xd"/>Αν εκείνο το πρόγραμμα δεν τρέχει πια, διάγραψε το %3 και άνοιξε ξανά τη λίστα.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Η λίστα είναι ανοιχτή εδώ μόνο για παιχνίδι.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>Το %1 δεν μπορεί να επεξεργαστεί: το κλείδωμά του %2 είναι %3, όχι αρχείο κλειδώματος· διάγραψε το %2 για να επεξεργαστείς τη λίστα</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>Το %1 δεν μπορεί να επεξεργαστεί: το κλείδωμά του %2 το άφησε ένα πρόγραμμα που δεν τρέχει πια (%3) και ανήκει στον χρήστη %4, οπότε δεν μπορεί να αφαιρεθεί από εδώ· ζήτα από τον %4 ή από έναν διαχειριστή να το διαγράψει</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Η λίστα λέξεων %1 δεν μπορεί να ανοίξει: %2. Έμεινε όπως ήταν.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Ομάδα %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Έκδοση %1 για %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Δυστυχώς η βοήθεια δεν είναι διαθέσιμη: το αρχείο βοήθειας %1 δεν μπόρεσε να διαβαστεί.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Δυστυχώς η βοήθεια δεν είναι διαθέσιμη: το αρχείο βοήθειας %1 δεν έχει θέματα.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Λέξη:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Ορισμός (η υπόδειξη, μπορεί να μείνει κενός):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Ομάδες</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Παιχνίδι σε ομάδες, εναλλάξ λέξη με λέξη</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Αριθμός ομάδων:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Ομάδα %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>ένα FIFO (μια επώνυμη σωλήνωση)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>μια συσκευή χαρακτήρων</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>μια συσκευή μπλοκ</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ένας φάκελος</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>μια υποδοχή (socket)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>όχι κανονικό αρχείο</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Η λέξη, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Η λέξη, %1. Ορισμός, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>Το %1 είναι μεγαλύτερο από %2 byte: δεν διαβάστηκε</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>Το %1 δεν μπόρεσε να διαβαστεί ως σκορ ούτε να παραμεριστεί</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>δεν μπορεί να δημιουργηθεί ο φάκελος %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Αυτός ο αγώνας</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Από τότε που άνοιξε η λίστα</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Όλα τα παιχνίδια με αυτή τη λίστα</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Οι λέξεις που χάθηκαν πιο συχνά</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Φορές</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Καθαρισμός σκορ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Δεν είναι ανοιχτή καμία λίστα λέξεων.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Λίστα λέξεων: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Νίκες: %1    Ήττες: %2    Συνεχόμενες νίκες: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Νίκες: %1    Ήττες: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Τα παλαιότερα σκορ αυτής της λίστας δεν μπόρεσαν να διαβαστούν· φυλάσσονται στο %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Τα σκορ δεν μπόρεσαν να κρατηθούν: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>αυτής της λίστας</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Να καθαριστούν τα σκορ και οι χαμένες λέξεις %1;</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Τα σκορ δεν μπόρεσαν να καθαριστούν: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Λίστα λέξεων, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Από τότε που άνοιξε η λίστα, νίκες %1, ήττες %2, συνεχόμενες νίκες %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Όλα τα παιχνίδια με αυτή τη λίστα, νίκες %1, ήττες %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Γράψε μια λέξη.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Μια λέξη μπορεί να έχει το πολύ %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Ένας ορισμός μπορεί να έχει το πολύ %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Μια λίστα λέξεων δεν μπορεί να κρατήσει αυτό το κείμενο.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Το αρχείο ρυθμίσεων %1 είναι %2, όχι αρχείο, γι’ αυτό δεν διαβάστηκε. Το παιχνίδι ξεκινά με τις προεπιλεγμένες ρυθμίσεις και οι αλλαγές τους δεν θα κρατηθούν.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Κρεμάλα</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Κρίμα</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Ένα πρόσωπο με ίσιο στόμα</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ΚΡΙΜΑ!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ΛΕΞΗ:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ΟΡΙΣΜΟΣ:</translation>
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
        <translation>Η λίστα λέξεων %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>Το %1 είναι φάκελος, όχι λίστα λέξεων.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>Το %1 είναι %2, όχι λίστα λέξεων.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Η λίστα λέξεων %1 δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Η λίστα λέξεων %1 έχει πάνω από %2 εγγραφές, περισσότερες από όσες χωράει μια λίστα λέξεων.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Η λίστα-δείγμα %1 λείπει.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Η λίστα-δείγμα δεν μπόρεσε να αντιγραφεί στο %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Επιλέχθηκε το Άκυρο.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Άνοιγμα της λίστας-δείγματος, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Καλώς ήρθες στο Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Καλώς ήρθες στο Wendle Hangman. Πριν ξεκινήσεις, άνοιξε μια λίστα λέξεων. Διάλεξε μια επιλογή από κάτω.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Άνοιγμα της λίστας-δείγματος, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Επιλογή λίστας για άνοιγμα</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Δημιουργία νέας λίστας</translation>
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
            <numerusform>Απομένει %n δευτερόλεπτο</numerusform>
            <numerusform>Απομένουν %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Απομένει %n λεπτό</numerusform>
            <numerusform>Απομένουν %n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Μια λίστα σε μια γλώσσα δέχεται κάθε αλφάβητο και λέξεις έως %1 γράμματα: φτιάξτε μία με τη «Δημιουργία νέας λίστας λέξεων» ή με το hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>Η λέξη «%1» δεν μπορεί να αποθηκευτεί σε κλασική λίστα λέξεων: περιέχει %2, που λείπει από το Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>Η λέξη «%1» έχει %2 γράμματα· μια κλασική λίστα λέξεων δέχεται λέξεις το πολύ %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>ο ορισμός της λέξης «%1» έχει %2 χαρακτήρες· μια κλασική λίστα λέξεων δέχεται το πολύ %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>η λέξη «%1» περιέχει χαρακτήρα που δεν είναι έγκυρο Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>η λέξη «%1» έχει %2 γράμματα· μια λίστα λέξεων δέχεται λέξεις το πολύ %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>η λέξη «%1» πιάνει περισσότερα από τα %2 byte που κρατά μια λίστα λέξεων για μια λέξη</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>ο ορισμός της λέξης «%1» έχει %2 χαρακτήρες· μια λίστα λέξεων δέχεται το πολύ %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>ο ορισμός της λέξης «%1» πιάνει περισσότερα από τα %2 byte που κρατά μια λίστα λέξεων για έναν ορισμό</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Λάθος αριθμός εγγραφής %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Πάρα πολλές εγγραφές: το %1 έχει %2 εγγραφές, τις περισσότερες που χωράει μια λίστα λέξεων</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>· οι εγγραφές που γράφτηκαν ήδη δεν μπόρεσαν να αναιρεθούν: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>το %1 δεν είναι κενό: δεν μπορεί να γίνει νέα λίστα</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Πρέπει να διαλέξεις λίστα προορισμού.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Πρέπει να διαλέξεις λίστα προέλευσης.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Το αρχείο προέλευσης πρέπει να είναι διαφορετικό από το αρχείο προορισμού.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Το αρχείο προορισμού πρέπει να είναι διαφορετικό από το αρχείο προέλευσης.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Η λέξη %1 προστέθηκε στο %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>Η λέξη %1 υπάρχει ήδη στο %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>Η λέξη %1 διαγράφηκε από το %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Φύλλο %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(χωρίς υπόδειξη)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: λύσεις</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν μπορεί να γραφτεί το %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>οι σελίδες δεν μπόρεσαν να σχεδιαστούν</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Εκτύπωση λίστας λέξεων</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Φύλλο εργασίας</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Λεξιλόγιο: οι λέξεις και οι ορισμοί τους</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Συμπλήρωση: κενά και υποδείξεις, με λύσεις</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Λέξεις</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Όλες οι λέξεις της λίστας</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Λέξεις στην τύχη</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Οι λέξεις που η τάξη έχασε πιο συχνά</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Πόσες:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Μια συμπλήρωση ή λέξεις στην τύχη βγαίνουν ίδιες ξανά με τον ίδιο αριθμό· τυπώνεται στο κάτω μέρος του φύλλου.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Αριθμός φύλλου:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Εκτύπωση…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Προεπισκόπηση…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Αποθήκευση ως PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Οι λέξεις που επιλέχθηκαν στον επεξεργαστή: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>δεν είναι ανοιχτή καμία λίστα λέξεων.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Η λίστα λέξεων δεν μπορεί να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Το φύλλο εργασίας δεν μπόρεσε να εκτυπωθεί.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Αρχεία PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Αποθήκευση φύλλου εργασίας ως PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Το φύλλο εργασίας αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Προετοιμασία σελίδων…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Η λίστα δεν έχει λέξεις για φύλλο εργασίας.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Δεν υπάρχουν στη λίστα: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Δεν έχουν επιλεγεί λέξεις στον επεξεργαστή.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Η τάξη δεν έχει χάσει ακόμα καμία λέξη αυτής της λίστας.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Δεν επιλέχθηκαν λέξεις για το φύλλο εργασίας.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>δεν ανοίγει το %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>το %1 δεν μπορεί να γραφτεί· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>το %1 έχει %2 εγγραφές· %3 ακόμα θα έκαναν %4, και μια λίστα λέξεων χωράει το πολύ %5· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>η εγγραφή στο %1 απέτυχε: %2· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>η εγγραφή στο %1 απέτυχε: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>δεν διαβάζεται το %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>το %1 έχει %2 εγγραφές· μια λίστα λέξεων χωράει το πολύ %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>εγγραφή %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 γραμμή %2: %3· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>το %1 έχει %2 γραμμές· μια λίστα λέξεων χωράει το πολύ %3 εγγραφές· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: καμία λέξη για προσθήκη</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: προστέθηκε 1 λέξη ως εγγραφή %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: προστέθηκε %n λέξη ως εγγραφές %2 έως %3</numerusform>
            <numerusform>%1: προστέθηκαν %n λέξεις ως εγγραφές %2 έως %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>δεν συμπτύσσεται το %1: το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>δεν συμπτύχθηκε: το %1 είναι πολύ μεγάλο για λίστα λέξεων</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>δεν συμπτύχθηκε: το %1 ίσως δεν είναι λίστα λέξεων· το --force το συμπτύσσει ούτως ή άλλως</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>δεν συμπτύχθηκε: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>η αποθήκευση του %1 ανέφερε πρόβλημα (παραπάνω)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>η λέξη είναι κενή, άρα η εισαγωγή θα απέρριπτε τη γραμμή· δεν γράφτηκε</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>μια αλλαγή γραμμής ή ένα tab μέσα της γράφεται ως κενό διάστημα</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>μη έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>κανένα tab ανάμεσα στη λέξη και στον ορισμό της</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>η λέξη είναι κενή</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>το %1 δεν μπορεί να αποθηκευτεί σε λίστα λέξεων (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>η λέξη «%1» έχει %2 χαρακτήρες· χωρούν το πολύ %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>ο ορισμός της λέξης «%1» έχει %2 χαρακτήρες· χωρούν το πολύ %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>γραμμή %1, στήλη %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>η οντότητα «&amp;%1;» δεν ορίζεται στο έγγραφο, και τίποτα έξω από αυτό δεν διαβάζεται</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>δεν είναι έγγραφο kvtml: το ριζικό του στοιχείο είναι &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>η οντότητα «%1» δηλώνεται ότι διαβάζεται από το «%2»· τίποτα έξω από το έγγραφο δεν διαβάζεται</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(κανένα)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>κανένα αναγνωριστικό δεν έχει τοπική ρύθμιση «%1» (οι τοπικές ρυθμίσεις: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>κανένα αναγνωριστικό δεν προηγείται των καταχωρίσεων για να πει ποια μετάφραση είναι η λέξη· όρισέ τη με --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>το έγγραφο δεν έχει καταχωρίσεις</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>καμία καταχώριση δεν έχει μετάφραση με id «%1» (τα αναγνωριστικά: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>εγγραφή %1: ένας χαρακτήρας ελέγχου μέσα της γράφεται ως κενό διάστημα</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>εγγραφή %1: οι αλλαγές γραμμής, τα tab ή οι σειρές κενών της επιστρέφουν από το kvtml ως μονά κενά</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>εγγραφή %1: η λέξη είναι κενή· η εισαγωγή του εγγράφου την παραλείπει</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>δεν μπορεί να γραφτεί το %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>η καταχώριση χωρίς id στη γραμμή %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>καταχώριση %1 (γραμμή %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>το %1 έχει %2 byte· ένα έγγραφο kvtml πάνω από %3 MB δεν διαβάζεται· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>δεν έχει μετάφραση με id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>παραλείφθηκαν 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: καμία λέξη για προσθήκη: %2· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: προστέθηκε 1 λέξη ως εγγραφή %2· %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: προστέθηκε %n λέξη ως εγγραφές %2 έως %3· %4</numerusform>
            <numerusform>%1: προστέθηκαν %n λέξεις ως εγγραφές %2 έως %3· %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>εγγραφή %1: η σήμανση %2 δεν είναι ούτε 0 (ενεργή) ούτε -1 (διαγραμμένη)· διαβάζεται ως ενεργή</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 εγγραφές: μια λίστα λέξεων χωράει το πολύ %2, άρα το παιχνίδι δεν θα την ανοίξει</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>χρήση: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>δώσε --translation ή --locale, όχι και τα δύο</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>άγνωστη επιλογή «%1»· %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>το «%1» χρειάζεται τιμή· %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>το «%1» δεν είναι έγκυρο UTF-8· αυτό το εργαλείο δεν μπορεί να ονομάσει το αρχείο (μετονόμασέ το πρώτα)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>άγνωστη εντολή «%1»· δες hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>η μνήμη εξαντλήθηκε</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>το %1 δέχεται ακέραιο αριθμό από %2 έως %3, όχι «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>δώσε μόνο ένα από τα --words, --random και --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>άγνωστο είδος «%1»· χρησιμοποίησε vocabulary ή puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n εγγραφή πριν, %2 μετά· η λίστα όπως ήταν βρίσκεται στο %3</numerusform>
            <numerusform>%1: %n εγγραφές πριν, %2 μετά· η λίστα όπως ήταν βρίσκεται στο %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: γράφτηκε %n καταχώριση από το %2</numerusform>
            <numerusform>%1: γράφτηκαν %n καταχωρίσεις από το %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>παραλείφθηκαν %1: %2 ανενεργές, %n που δεν χωράει</numerusform>
            <numerusform>παραλείφθηκαν %1: %2 ανενεργές, %n που δεν χωρούν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n από %2 δεν χωράει· δεν εισήχθη τίποτα (το --skip-unfit προσθέτει τις υπόλοιπες)</numerusform>
            <numerusform>%1: %n από %2 δεν χωρούν· δεν εισήχθη τίποτα (το --skip-unfit προσθέτει τις υπόλοιπες)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n καταχώριση</numerusform>
            <numerusform>%n καταχωρίσεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>τελικό κομμάτι %n byte: μετράει ως εγγραφή %1</numerusform>
            <numerusform>τελικό κομμάτι %n byte: μετράει ως εγγραφή %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>τελικό κομμάτι %n byte: δεν είναι εγγραφή· η επόμενη λέξη που προστίθεται γράφεται από πάνω του</numerusform>
            <numerusform>τελικό κομμάτι %n byte: δεν είναι εγγραφή· η επόμενη λέξη που προστίθεται γράφεται από πάνω του</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n εγγραφή, %1 ενεργές, %2 διαγραμμένες</numerusform>
            <numerusform>%n εγγραφές, %1 ενεργές, %2 διαγραμμένες</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>δεν είναι δυνατή η φόρτωση του αναγνώστη kvtml: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>δεν είναι δυνατή η εκκίνηση του %1: %2</translation>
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
        <translation>χρήση: hangman-words ΕΝΤΟΛΗ ΟΡΙΣΜΑΤΑ

  list FILE          κάθε εγγραφή: αριθμός, ενεργή ή διαγραμμένη, λέξη, ορισμός (χωρισμένα με tab)
  export FILE        οι ενεργές εγγραφές ως γραμμές λέξη&lt;TAB&gt;ορισμός· μια προειδοποίηση για κάθε εγγραφή
                     που μια γραμμή δεν μπορεί να αποδώσει ακριβώς (μια κενή λέξη παραλείπεται)
  import [--language=L | --unicode] TEXT FILE
                     προσθέτει τις γραμμές λέξη&lt;TAB&gt;ορισμός του αρχείου UTF-8 TEXT στη λίστα FILE, και τη
                     δημιουργεί· μια γραμμή που δεν χωράει σταματά την εισαγωγή πριν γραφτεί οτιδήποτε
                     (οι γραμμές τελειώνουν σε LF, CRLF ή CR)
                     Μια νέα λίστα είναι κλασική (Windows-1252, λέξεις έως 11 γράμματα)· με --language L
                     (κωδικός BCP 47: de, pt-BR) λίστα Unicode αυτής της γλώσσας (κάθε αλφάβητο, λέξεις
                     έως 20 γράμματα), με --unicode λίστα χωρίς ορισμένη γλώσσα. Μια λίστα που έχει
                     λέξεις κρατά το είδος της
  convert [--language=L] LIST.DAT NEW.DAT
                     γράφει τις ενεργές λέξεις του LIST.DAT στη νέα λίστα NEW.DAT του άλλου είδους: μια
                     κλασική λίστα γίνεται λίστα Unicode (της γλώσσας L), μια λίστα Unicode κλασική· μια
                     λέξη που δεν χωράει κατονομάζεται, και τότε δεν γράφεται τίποτα
  check FILE         αναφέρει τελικό κομμάτι, σημάνσεις εκτός από 0 και -1 και πάνω από 32767 εγγραφές
  compact [--force] FILE
                     αφαιρεί τις διαγραμμένες εγγραφές, όπως η αποθήκευση του παιχνιδιού· η λίστα όπως
                     ήταν πηγαίνει στο DATABASE.BAK στον φάκελο εργασίας· ένα αρχείο στο οποίο το check
                     βρίσκει προβλήματα μένει ανέγγιχτο, εκτός αν δοθεί --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     προσθέτει τις ενεργές καταχωρίσεις ενός εγγράφου kvtml 2.0 (οι συλλογές λέξεων του
                     KDE): ως λέξη το κείμενο της μετάφρασης N ή της μετάφρασης με τοπική ρύθμιση L (το
                     --locale de παίρνει και το de_AT όταν καμία μετάφραση δεν είναι σκέτο de), από
                     προεπιλογή του πρώτου αναγνωριστικού, ως ορισμό το σχόλιό της· μια καταχώριση που
                     δεν χωράει σταματά την εισαγωγή πριν γραφτεί οτιδήποτε, εκτός με --skip-unfit, που
                     προσθέτει τις υπόλοιπες· κάθε τέτοια καταχώριση κατονομάζεται
                     Διαβάζονται και έγγραφα kvtml 1.0. Μια νέα λίστα είναι με --locale L λίστα Unicode
                     της L, αλλιώς κλασική
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     γράφει τις ενεργές εγγραφές ως έγγραφο kvtml 2.0 με τίτλο T (από προεπιλογή το
                     όνομα αρχείου της λίστας), με το μοναδικό του αναγνωριστικό σε τοπική ρύθμιση L
                     (από προεπιλογή en)
                     Η συλλογή μιας λίστας Unicode έχει τη γλώσσα της λίστας, εκτός αν δοθεί --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     γράφει ένα φύλλο εργασίας της λίστας ως PDF στο χαρτί της τοπικής ρύθμισης (Letter
                     στην Αμερική και στις Φιλιππίνες, αλλιώς A4), με τίτλο T (από προεπιλογή το όνομα
                     της λίστας χωρίς την επέκταση), κάθε σελίδα με μια γραμμή για όνομα και ημερομηνία.
                     KIND vocabulary (προεπιλογή): ένας πίνακας με τις λέξεις και τους ορισμούς τους,
                     με τη σειρά της λίστας· KIND puzzle: οι λέξεις ανακατεμένες, ως κενά για
                     συμπλήρωση με τους ορισμούς ως υποδείξεις, και μετά αριθμημένες λύσεις με την ίδια
                     σειρά. Οι λέξεις είναι όλες της λίστας, ή με --words όσες ονομάζονται (χωρισμένες
                     με κόμματα, χωρίς διάκριση πεζών-κεφαλαίων· μία που λείπει από τη λίστα σταματά
                     την εντολή), με --random N στην τύχη, με --missed οι N που η τάξη έχασε πιο συχνά
                     (από τα σκορ του παιχνιδιού). Ένα φύλλο που το αφήνει στην τύχη έχει έναν αριθμό
                     στο κάτω μέρος: το --seed με αυτόν τον αριθμό φτιάχνει ξανά το ίδιο φύλλο. Μια
                     επιλογή χωρίς λέξεις σταματά την εντολή

Μια επιλογή με τιμή δίνεται ως --όνομα=ΤΙΜΗ ή --όνομα ΤΙΜΗ· το «--» τερματίζει τις επιλογές.

Η έξοδος είναι σε UTF-8· οι κλασικές λίστες αποθηκεύουν Windows-1252, οι λίστες Unicode UTF-8. Κωδικός εξόδου: 0 έγινε, 1 αποτυχία ή
βρέθηκαν προβλήματα, 2 λάθος χρήση.

Copyright (C) 2026 Larkspur. Ελεύθερο λογισμικό υπό την GNU General Public License, έκδοση 3 ή νεότερη
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright)· ΧΩΡΙΣ ΚΑΜΙΑ ΕΓΓΥΗΣΗ.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (μια λίστα φτιαγμένη με --language L ή --unicode δέχεται κάθε αλφάβητο και λέξεις έως %1 γράμματα)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>η έκδοση %1 του kvtml δεν διαβάζεται· διαβάζονται μόνο οι εκδόσεις 1.0 και 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>το «%1» δεν είναι κωδικός γλώσσας (όπως de, pt-BR ή sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>το %1 είναι %2· τα --language και --unicode επιλέγουν το είδος μόνο μιας νέας λίστας (το hangman-words convert φτιάχνει λίστα του άλλου είδους)· δεν εισήχθη τίποτα</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>το %1 είναι %2: γίνεται κλασική λίστα, που δεν έχει γλώσσα· παραλείψτε το --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>το %1 υπάρχει ήδη· το convert γράφει νέα λίστα και δεν αλλάζει καμία άλλη</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n λέξη δεν χωράει σε %2· δεν γράφτηκε τίποτα</numerusform>
            <numerusform>%1: %n λέξεις δεν χωρούν σε %2· δεν γράφτηκε τίποτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n λέξη από το %2, ως %3</numerusform>
            <numerusform>%1: %n λέξεις από το %2, ως %3</numerusform>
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
        <translation>χρήση: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           παίζει αυτή τη λίστα λέξεων αντί για την τελευταία· το παιχνίδι τη θυμάται
  --backups-in-data-folder
                     κρατά τα αντίγραφα ασφαλείας των αποθηκευμένων λιστών στο ~/.local/share/Hangman
                     αντί για τον φάκελο εργασίας (έτσι ξεκινά το παιχνίδι το μενού της επιφάνειας εργασίας)
  --help             εμφανίζει αυτό το κείμενο
  --version          εμφανίζει την έκδοση
</translation>
    </message>
</context>
</TS>
