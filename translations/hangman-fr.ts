<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>À propos de Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Icône de Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>Courriel&#xa0;: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Pendant une partie, F2 dit le mot jusqu’ici, les erreurs et les lettres déjà jouées.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Mot introuvable</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Définition&#xa0;:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Ajouter à la liste source</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Ajouter à la liste cible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Pendu</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>BRAVO&#xa0;!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>MOT&#xa0;:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DÉFINITION&#xa0;:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Une main qui lève le pouce</translation>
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
        <translation>Entre un nom pour le nouveau fichier</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Tu dois entrer le nom du nouveau fichier.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Créer une liste de mots</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Créer en saisissant des mots</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Créer en reprenant les mots d&apos;une autre liste</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 existe déjà. Ouverture du fichier existant.</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Une liste dans une langue (tout alphabet, mots de 20 lettres au plus)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>La langue de la liste</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1, ou %2. Choisi, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transfert de mots</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Liste source&#xa0;:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Liste cible&#xa0;:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Liste source</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Liste cible</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Ouvrir la liste source</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Ouvrir &amp;la liste cible</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Liste source, %1. Liste de destination, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Éditeur de liste de mots</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Recharger la liste de mots telle qu&apos;elle est maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Aucune liste de mots n&apos;est ouverte. Choisis-en une avec Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Imprimer la liste…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 supprimé.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 modifié.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 ajouté à %2.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Fichier introuvable (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Permission refusée (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Appel de procédure ou argument non valide&#xa0;: le texte contient un caractère qu&apos;une liste de mots ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disque plein (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Nom ou numéro de fichier incorrect&#xa0;: la liste de mots n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier (%1 est %2, pas un fichier&#xa0;: il n&apos;a pas été ouvert)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 a changé&#xa0;: un autre programme l&apos;a remplacée après son ouverture ici.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 a disparu&#xa0;: un autre programme l&apos;a supprimée ou déplacée après son ouverture ici.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 a changé&#xa0;: un autre programme l&apos;a raccourcie après sa lecture ici.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 a changé&#xa0;: un autre programme y a écrit après sa lecture ici.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Permission refusée (%1 est utilisée par un autre programme%2&#xa0;: elle est ouverte ici pour jouer seulement)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Appel de procédure ou argument non valide&#xa0;: le premier mot de %1 commencerait comme une liste dans une langue, et la liste ne se lirait plus telle qu&apos;elle est</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Fichiers de données (*.DAT)|*.DAT|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>L&apos;indice est disponible.</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 est déjà utilisée.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>vide</numerusform>
            <numerusform>%n vides</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Pas de partie.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n erreur sur %1.</numerusform>
            <numerusform>%n erreurs sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> en %n mot</numerusform>
            <numerusform> en %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Pas de partie. La liste doit avoir au moins deux mots.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Nouvelle partie, %n lettre</numerusform>
            <numerusform>Nouvelle partie, %n lettres</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Juste, %1. Mot jusqu’ici, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Faux, %1. Mot jusqu&apos;ici, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Mot jusqu’ici, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Faux, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Lettres jouées, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 présente Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>Background pattern</source>
        <translation>Motif de fond</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Créer une liste de mots</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Choisir &amp;une liste de mots</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>&amp;Entrer un mot secret…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Scores…</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Indices</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activer les indices</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quand les montrer</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Activer le clavier</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Les lettres accentuées se devinent avec leur lettre simple</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Modifier la liste de mots</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Transférer des mots</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;À propos de Wendle Hangman</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>C&amp;olorer les lettres justes et fausses</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Afficher les &amp;tentatives restantes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Ré&amp;véler le mot</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>Équi&amp;pes…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Nouveau matc&amp;h</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Te&amp;mps limite</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 secondes</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 minute</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 minutes</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 minutes</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>So&amp;ns</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Pas d&apos;indice dans la liste pour ce mot.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Ta liste a moins de 2 mots. Choisis une liste d&apos;au moins 2 mots pour jouer.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Combien d&apos;essais restants quand les indices arrivent&#xa0;? (0 désactive les indices, avec 10 ils sont toujours là)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Entrer un mot secret</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n essai restant</numerusform>
            <numerusform>%n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Au tour de&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n erreur sur %1</numerusform>
            <numerusform>%n erreurs sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, oui</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, non</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Temps restant, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Rubrique sans titre</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Tape un mot, puis choisis-le dans la liste&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Désolé, il n&apos;y a pas de rubrique d&apos;aide numéro %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Format de fichier incorrect (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>l&apos;en-tête de la liste est tronqué</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>la liste a été faite par une version plus récente de ce programme</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>l&apos;en-tête de la liste est endommagé</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>liste classique</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>liste Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>liste Unicode&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>liste Unicode&#xa0;: %1 (%2)</translation>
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
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>un fichier bien trop grand pour un verrou</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 a %2 fiches&#xa0;; une liste de mots en contient au plus %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Aucune liste de mots n&apos;est nommée</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>La liste de mots %1 ne peut pas être ouverte&#xa0;: elle a plus de %2 fiches. Elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Permission refusée (%1 n&apos;a pas pu être rendu aussi privé que la liste)</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>La liste de mots %1 ne peut pas être ouverte&#xa0;: c&apos;est %2, pas un fichier. Elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, processus %2 sur %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>La liste de mots %1 est utilisée par un autre programme (%2).<byte value="xd"/>Elle est ouverte ici pour jouer seulement&#xa0;: ses mots ne peuvent pas être ajoutés, modifiés ni supprimés ici tant que ce programme ne l&apos;a pas fermée.<byte value="xd"/>Si ce programme ne tourne plus, supprime %3 et rouvre la liste.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>La liste est ouverte ici pour jouer seulement.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 ne peut pas être modifiée&#xa0;: son verrou %2 est %3, pas un fichier de verrou&#xa0;; supprime %2 pour modifier la liste</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 ne peut pas être modifiée&#xa0;: son verrou %2 a été laissé par un programme qui ne tourne plus (%3) et appartient à l&apos;utilisateur %4, il ne peut donc pas être supprimé d&apos;ici&#xa0;; demande à %4 ou à un administrateur de le supprimer</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>La liste de mots %1 ne peut pas être ouverte&#xa0;: %2. Elle a été laissée telle quelle.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Équipe %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 pour %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Désolé, l&apos;aide n&apos;est pas disponible&#xa0;: le fichier d&apos;aide %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Désolé, l&apos;aide n&apos;est pas disponible&#xa0;: le fichier d&apos;aide %1 ne contient aucune rubrique.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Word:</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Définition (l&apos;indice, peut rester vide)&#xa0;:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Jouer en équipes, à tour de rôle mot par mot</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Nombre d’équipes&#xa0;:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Équipe %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>une FIFO (un tube nommé)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Le mot, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Le mot, %1. Définition, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 dépasse %2 octets&#xa0;: il n&apos;a pas été lu</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 n’a pu être lu comme des scores ni mis de côté</translation>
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
        <translation>Depuis l&apos;ouverture de cette liste</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Toutes les parties avec cette liste</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Mots les plus souvent manqués</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Fois manqué</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Aucune liste de mots n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Gagnées&#xa0;: %1    Perdues&#xa0;: %2    Victoires d&apos;affilée&#xa0;: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Gagnées&#xa0;: %1    Perdues&#xa0;: %2</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>cette liste</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Effacer les scores et les mots manqués de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Liste de mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Les scores n&apos;ont pas pu être gardés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Les scores n&apos;ont pas pu être effacés&#xa0;: %1</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Ce match</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Les scores précédents de cette liste n’ont pu être lus&#xa0;; ils sont conservés dans %1.</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Liste de mots, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Depuis l’ouverture de cette liste, victoires %1, défaites %2, victoires d’affilée %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Toutes les parties avec cette liste, victoires %1, défaites %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Tape un mot.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Un mot a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Une définition a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Une liste de mots ne peut pas contenir ce texte.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Le fichier de réglages %1 est %2, pas un fichier, il n&apos;a donc pas été lu. Le jeu démarre avec ses réglages par défaut, et leurs changements ne seront pas gardés.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Pendu</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Dommage</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Un visage à la bouche droite</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>DOMMAGE&#xa0;!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>MOT&#xa0;:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DÉFINITION&#xa0;:</translation>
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
        <translation>La liste de mots %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 est un dossier, pas une liste de mots.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>La liste de mots %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>La liste de mots %1 a plus de %2 fiches, plus qu&apos;une liste de mots ne peut en contenir.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>La liste d&apos;exemple %1 est introuvable.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>La liste d&apos;exemple n&apos;a pas pu être copiée vers %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 est %2, pas une liste de mots.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Ouvrir la liste d&apos;exemple, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Bienvenue dans Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bienvenue dans Wendle Hangman. Pour commencer, ouvre une liste de mots. Choisis ci-dessous.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Ouvrir la liste d&apos;exemple, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Choisir une liste à ouvrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Créer une liste de mots</translation>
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
            <numerusform>Encore %n seconde</numerusform>
            <numerusform>Encore %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Encore %n minute</numerusform>
            <numerusform>Encore %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Une liste dans une langue accepte tout alphabet et des mots de %1 lettres au plus&#xa0;: créez-en une avec «&#xa0;Créer une liste de mots&#xa0;» ou avec hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être stocké dans une liste de mots classique&#xa0;: il contient %2, absent de Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>«&#xa0;%1&#xa0;» a %2 lettres&#xa0;; une liste de mots classique accepte des mots de %3 lettres au plus. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>la définition de «&#xa0;%1&#xa0;» a %2 caractères&#xa0;; une liste de mots classique en accepte %3 au plus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>«&#xa0;%1&#xa0;» contient un caractère qui n&apos;est pas de l&apos;Unicode valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>«&#xa0;%1&#xa0;» a %2 lettres&#xa0;; une liste de mots accepte des mots de %3 lettres au plus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>«&#xa0;%1&#xa0;» occupe plus que les %2 octets qu&apos;une liste de mots réserve à un mot</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>la définition de «&#xa0;%1&#xa0;» a %2 caractères&#xa0;; une liste de mots en accepte %3 au plus</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>la définition de «&#xa0;%1&#xa0;» occupe plus que les %2 octets qu&apos;une liste de mots réserve à une définition</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Numéro de fiche incorrect %1</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>&#xa0;; les fiches déjà écrites n&apos;ont pas pu être retirées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Trop de fiches&#xa0;: %1 contient %2 fiches, le maximum d&apos;une liste de mots</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 n&apos;est pas vide&#xa0;: il ne peut pas devenir une nouvelle liste</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Tu dois choisir une liste cible.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Tu dois choisir une liste source.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Le fichier source doit être différent du fichier cible.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Le fichier cible doit être différent du fichier source.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1 ajouté à %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 est déjà dans %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1 supprimé de %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(pas d&apos;indice)</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1&#xa0;: corrigé</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Imprimer la liste de mots</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Vocabulaire&#xa0;: les mots et leurs définitions</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Mots à compléter&#xa0;: des blancs et des indices, avec un corrigé</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>aucune liste de mots n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>La fiche n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Enregistrer la fiche en PDF</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>La liste de mots ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Tous les mots de la liste</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Des mots tirés au hasard</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Les mots que la classe a le plus souvent manqués</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Combien&#xa0;:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Des mots à compléter ou des mots tirés au hasard ressortent à l&apos;identique avec le même numéro&#xa0;; il est imprimé au bas de la feuille.</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Numéro de feuille&#xa0;:</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Les mots sélectionnés dans l&apos;éditeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>La fiche a été enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Préparation des pages…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>La liste n&apos;a aucun mot à mettre sur une fiche.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Absents de la liste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Aucun mot n&apos;est sélectionné dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>La classe n&apos;a encore manqué aucun mot de cette liste.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Aucun mot n&apos;a été choisi pour la fiche.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>utilisation&#xa0;: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>donnez --translation ou --locale, pas les deux</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«&#xa0;%1&#xa0;» demande une valeur&#xa0;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas de l&apos;UTF-8 valide&#xa0;; cet outil ne peut pas nommer ce fichier (renommez-le d&apos;abord)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 ne peut pas être écrit&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 a %2 fiches&#xa0;; %3 de plus en feraient %4, et une liste de mots en contient au plus %5&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>l&apos;écriture dans %1 a échoué&#xa0;: %2&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>l&apos;écriture dans %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 a %2 fiches&#xa0;; une liste de mots en contient au plus %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>fiche %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 ligne %2&#xa0;: %3&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 a %2 lignes&#xa0;; une liste de mots contient au plus %3 fiches&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1&#xa0;: aucun mot à ajouter</translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>impossible de compacter %1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>non compacté&#xa0;: %1 est trop long pour une liste de mots</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>non compacté&#xa0;: %1 n&apos;est peut-être pas une liste de mots&#xa0;; --force le compacte quand même</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>l&apos;enregistrement de %1 a signalé un problème (ci-dessus)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>le mot est vide, l&apos;import refuserait donc la ligne&#xa0;; non écrite</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>un saut de ligne ou une tabulation y est écrit comme une espace</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valide</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>pas de tabulation entre le mot et sa définition</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>le mot est vide</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 ne peut pas être enregistré dans une liste de mots (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>le mot «&#xa0;%1&#xa0;» a %2 caractères&#xa0;; au plus %3 tiennent</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>la définition de «&#xa0;%1&#xa0;» a %2 caractères&#xa0;; au plus %3 tiennent</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>l&apos;entité «&#xa0;&amp;%1;&#xa0;» n&apos;est pas définie dans le document, et rien d&apos;extérieur n&apos;est lu</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>pas un document kvtml&#xa0;: son élément racine est &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>l&apos;entité «&#xa0;%1&#xa0;» doit être lue depuis «&#xa0;%2&#xa0;»&#xa0;; rien d&apos;extérieur au document n&apos;est lu</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>aucun identifiant n&apos;a la langue «&#xa0;%1&#xa0;» (les langues&#xa0;: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>aucun identifiant ne précède les entrées pour dire quelle traduction est le mot&#xa0;; indiquez-la avec --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>le document n&apos;a aucune entrée</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>aucune entrée n&apos;a de traduction d&apos;identifiant «&#xa0;%1&#xa0;» (les identifiants&#xa0;: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>fiche %1&#xa0;: un caractère de contrôle y est écrit comme une espace</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>fiche %1&#xa0;: ses sauts de ligne, tabulations ou suites d&apos;espaces reviennent de kvtml en espaces simples</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>fiche %1&#xa0;: le mot est vide&#xa0;; l&apos;import du document l&apos;ignore</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>l&apos;entrée sans identifiant à la ligne %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrée %1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 fait %2 octets&#xa0;; un document kvtml de plus de %3 Mo n&apos;est pas lu&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>elle n&apos;a pas de traduction d&apos;identifiant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 ignorée</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1&#xa0;: aucun mot à ajouter&#xa0;: %2&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>fiche %1&#xa0;: la marque %2 n&apos;est ni 0 (active) ni -1 (supprimée)&#xa0;; elle se lit comme active</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 fiches&#xa0;: une liste de mots en contient au plus %2, le jeu ne l&apos;ouvrira donc pas</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>type inconnu «&#xa0;%1&#xa0;»&#xa0;; utilisez vocabulary ou puzzle</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>non compacté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 prend un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>donnez une seule option parmi --words, --random et --missed</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1&#xa0;: 1 mot ajouté comme fiche %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1&#xa0;: %n mot ajouté comme fiches %2 à %3</numerusform>
            <numerusform>%1&#xa0;: %n mots ajoutés comme fiches %2 à %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1&#xa0;: 1 mot ajouté comme fiche %2&#xa0;; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1&#xa0;: %n mot ajouté comme fiches %2 à %3&#xa0;; %4</numerusform>
            <numerusform>%1&#xa0;: %n mots ajoutés comme fiches %2 à %3&#xa0;; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1&#xa0;: %n fiche avant, %2 après&#xa0;; la liste d&apos;avant est dans %3</numerusform>
            <numerusform>%1&#xa0;: %n fiches avant, %2 après&#xa0;; la liste d&apos;avant est dans %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1&#xa0;: %n entrée écrite depuis %2</numerusform>
            <numerusform>%1&#xa0;: %n entrées écrites depuis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 ignorées&#xa0;: %2 inactives, %n qui ne tient pas</numerusform>
            <numerusform>%1 ignorées&#xa0;: %2 inactives, %n qui ne tiennent pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1&#xa0;: %n sur %2 ne tient pas&#xa0;; rien n&apos;a été importé (--skip-unfit ajoute les autres)</numerusform>
            <numerusform>%1&#xa0;: %n sur %2 ne tiennent pas&#xa0;; rien n&apos;a été importé (--skip-unfit ajoute les autres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>fragment final de %n octet&#xa0;: il compte comme fiche %1</numerusform>
            <numerusform>fragment final de %n octets&#xa0;: il compte comme fiche %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>fragment final de %n octet&#xa0;: pas une fiche&#xa0;; le prochain mot ajouté l&apos;écrase</numerusform>
            <numerusform>fragment final de %n octets&#xa0;: pas une fiche&#xa0;; le prochain mot ajouté l&apos;écrase</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n fiche, %1 actives, %2 supprimées</numerusform>
            <numerusform>%n fiches, %1 actives, %2 supprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>impossible de charger le lecteur kvtml&#xa0;: %1</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (une liste faite avec --language L ou --unicode accepte tout alphabet et des mots de %1 lettres au plus)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>la version %1 de kvtml n&apos;est pas lue&#xa0;; seules les versions 1.0 et 2.0 le sont</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une étiquette de langue (comme de, pt-BR ou sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 est une %2&#xa0;; --language et --unicode ne choisissent que le type d&apos;une nouvelle liste (hangman-words convert fait une liste de l&apos;autre type)&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 est une %2&#xa0;: elle devient une liste classique, qui n&apos;a pas de langue&#xa0;; omettez --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 existe&#xa0;; convert écrit une nouvelle liste et n&apos;en modifie aucune autre</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1&#xa0;: %n mot ne convient pas à une %2&#xa0;; rien n&apos;a été écrit</numerusform>
            <numerusform>%1&#xa0;: %n mots ne conviennent pas à une %2&#xa0;; rien n&apos;a été écrit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1&#xa0;: %n mot de %2, en %3</numerusform>
            <numerusform>%1&#xa0;: %n mots de %2, en %3</numerusform>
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
        <translation>utilisation&#xa0;: hangman-words COMMANDE ARGUMENTS

  list FILE          chaque fiche&#xa0;: numéro, active ou supprimée, mot, définition (séparés par des tabulations)
  export FILE        les fiches actives en lignes mot&lt;TAB&gt;définition&#xa0;; un avertissement pour chaque fiche
                     qu&apos;une ligne ne peut pas rendre exactement (un mot vide est omis)
  import [--language=L | --unicode] TEXT FILE
                     ajoute les lignes mot&lt;TAB&gt;définition du fichier UTF-8 TEXT à la liste FILE, en la
                     créant&#xa0;; une ligne qui ne convient pas arrête l&apos;import avant toute écriture
                     (lignes terminées par LF, CRLF ou CR)
                     Une nouvelle liste est classique (Windows-1252, mots de 11 lettres au plus)&#xa0;; avec
                     --language L (une étiquette BCP 47&#xa0;: de, pt-BR), une liste Unicode de cette langue
                     (tout alphabet, mots de 20 lettres au plus), avec --unicode une liste sans langue nommée.
                     Une liste qui contient des mots garde son type
  convert [--language=L] LIST.DAT NEW.DAT
                     écrit les mots actifs de LIST.DAT dans la nouvelle liste NEW.DAT de l&apos;autre type&#xa0;:
                     une liste classique devient une liste Unicode (de la langue L), une liste Unicode une
                     liste classique&#xa0;; un mot qui ne convient pas est nommé, et rien n&apos;est alors écrit
  check FILE         signale un fragment final, des marques autres que 0 et -1 et plus de 32767 fiches
  compact [--force] FILE
                     retire les fiches supprimées comme l&apos;enregistrement du jeu&#xa0;; la liste d&apos;avant va dans
                     DATABASE.BAK du dossier de travail&#xa0;; un fichier où check trouve des problèmes reste
                     intact sauf avec --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     ajoute les entrées actives d&apos;un document kvtml 2.0 (les collections de mots de KDE)&#xa0;:
                     le texte de la traduction N, ou de la traduction de langue L (--locale de prend aussi
                     de_AT quand aucune traduction n&apos;est juste de), par défaut celle du premier
                     identifiant, comme mot, son commentaire comme définition&#xa0;; une entrée qui ne convient
                     pas arrête l&apos;import avant toute écriture, sauf avec --skip-unfit, qui ajoute les
                     autres&#xa0;; chacune de ces entrées est nommée
                     Les documents kvtml 1.0 sont lus aussi. Une nouvelle liste est une liste Unicode de L
                     avec --locale L, sinon une liste classique
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     écrit les fiches actives en document kvtml 2.0 de titre T (par défaut le nom du
                     fichier de la liste), son unique identifiant de langue L (par défaut en)
                     La collection d&apos;une liste Unicode a la langue de la liste, sauf avec --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     écrit une fiche de la liste en PDF sur le papier de la locale (Letter dans les
                     Amériques et aux Philippines, sinon A4), de titre T (par défaut le nom de la liste
                     sans son extension), chaque page avec une ligne pour le nom et la date. KIND
                     vocabulary (par défaut)&#xa0;: un tableau des mots et de leurs définitions, dans l&apos;ordre
                     de la liste&#xa0;; KIND puzzle&#xa0;: les mots dans un ordre mélangé, en blancs à remplir avec
                     leurs définitions pour indices, puis un corrigé numéroté dans le même ordre. Les
                     mots sont tous ceux de la liste, ou avec --words ceux nommés (séparés par des
                     virgules, sans égard à la casse&#xa0;; un mot absent de la liste arrête la commande),
                     avec --random N tirés au hasard, avec --missed les N que la classe a le plus souvent
                     manqués (d&apos;après les scores du jeu). Une fiche laissée au hasard porte un numéro en
                     bas&#xa0;: --seed avec ce numéro refait la même fiche. Un choix sans aucun mot arrête la
                     commande

Une option à valeur s&apos;écrit --nom=VALEUR ou --nom VALEUR&#xa0;; «&#xa0;--&#xa0;» termine les options.

Sortie en UTF-8&#xa0;; les listes classiques stockent du Windows-1252, les listes Unicode de l&apos;UTF-8. Code de sortie&#xa0;: 0 fait, 1 échec ou problèmes
trouvés, 2 mauvaise utilisation.

Copyright (C) 2026 Larkspur. Logiciel libre sous la GNU General Public License, version 3 ou ultérieure
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright)&#xa0;; AUCUNE GARANTIE.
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
        <translation>utilisation&#xa0;: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           jouer cette liste de mots au lieu de la dernière jouée&#xa0;; le jeu la retient
  --backups-in-data-folder
                     garder les sauvegardes des listes enregistrées dans ~/.local/share/Hangman au
                     lieu du répertoire de travail (le menu du bureau lance le jeu ainsi)
  --help             afficher ce texte
  --version          afficher la version
</translation>
    </message>
</context>
</TS>
