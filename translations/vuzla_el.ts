<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Coach</name>
    <message>
        <source>ace</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>άσος</translation>
    </message>
    <message>
        <source>two</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>δύο</translation>
    </message>
    <message>
        <source>three</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>τρία</translation>
    </message>
    <message>
        <source>four</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>τέσσερα</translation>
    </message>
    <message>
        <source>five</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>πέντε</translation>
    </message>
    <message>
        <source>six</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>έξι</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>επτά</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>οκτώ</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>εννιά</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>δέκα</translation>
    </message>
    <message>
        <source>jack</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>βαλές</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>ντάμα</translation>
    </message>
    <message>
        <source>king</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>ρήγας</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>σπαθί</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>καρό</translation>
    </message>
    <message>
        <source>hearts</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>κούπα</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>μπαστούνι</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s name: %1 its rank, %2 its suit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal point in expected points such as +2.5</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>your cards play alike</source>
        <comment>a hint&apos;s reason: every card of the hand is as good as another</comment>
        <translation>όλα τα φύλλα σας παίζουν το ίδιο</translation>
    </message>
    <message>
        <source>makes a Vuzla</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>κάνει Βούζλα</translation>
    </message>
    <message>
        <source>makes a Pishti</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>κάνει Πίστι</translation>
    </message>
    <message>
        <source>makes a Zing</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>κάνει Ζινγκ</translation>
    </message>
    <message numerus="yes">
        <source>takes %n cards</source>
        <comment>a hint&apos;s reason: the card takes the pile</comment>
        <translation>
            <numerusform>παίρνει %n φύλλο</numerusform>
            <numerusform>παίρνει %n φύλλα</numerusform>
        </translation>
    </message>
    <message>
        <source>a Vuzla for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>αν παίξετε %1, μάλλον θα κάνουν Βούζλα</translation>
    </message>
    <message>
        <source>a Pishti for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>αν παίξετε %1, μάλλον θα κάνουν Πίστι</translation>
    </message>
    <message>
        <source>a Zing for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>αν παίξετε %1, μάλλον θα κάνουν Ζινγκ</translation>
    </message>
    <message>
        <source>keeps the jack for the %1</source>
        <comment>a hint&apos;s reason: %1 is the name of a card still to come</comment>
        <translation>κρατά τον βαλέ για %1</translation>
    </message>
    <message>
        <source>keeps the jack for a bigger pile</source>
        <comment>a hint&apos;s reason</comment>
        <translation>κρατά τον βαλέ για μεγαλύτερη στοίβα</translation>
    </message>
    <message>
        <source>expected points: %1 %2, %3 %4</source>
        <comment>a hint&apos;s reason: two cards&apos; names, each with its points</comment>
        <translation>αναμενόμενοι πόντοι: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button at the table that shows a hint, at most 8 letters</comment>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>best</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>καλύτερο</translation>
    </message>
    <message>
        <source>good</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>καλό</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>ανακρίβεια</translation>
    </message>
    <message>
        <source>mistake</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>λάθος</translation>
    </message>
    <message>
        <source>blunder</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>γκάφα</translation>
    </message>
    <message>
        <source>The deal&apos;s review</source>
        <comment>the heading of the deal&apos;s review</comment>
        <translation>Ανάλυση της μοιρασιάς</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>the button under the score page that shows the deal&apos;s review, at most 8 letters</comment>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>%1 %2 — best %3 %4</source>
        <comment>a play in the review: the card played and its points, the best card and its points</comment>
        <translation>%1 %2 — καλύτερο %3 %4</translation>
    </message>
    <message>
        <source>with all cards known: %1</source>
        <comment>in the review: %1 is the best card&apos;s name with every card known</comment>
        <translation>με όλα τα φύλλα γνωστά: %1</translation>
    </message>
    <message>
        <source>no plays to review</source>
        <comment>the review of a deal in which the player played no card</comment>
        <translation>καμία κίνηση για ανάλυση</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Score</source>
        <comment>the heading printed at the top of the score page&apos;s card</comment>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>We</source>
        <comment>score page: the head over our points, at most 7 letters</comment>
        <translation>Εμείς</translation>
    </message>
    <message>
        <source>They</source>
        <comment>score page: the head over their points, at most 7 letters</comment>
        <translation>Αυτοί</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>score page label: the cards taken, at most 8 letters</comment>
        <translation>Φύλλα</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>score page label, at most 8 letters</comment>
        <translation>Άσοι</translation>
    </message>
    <message>
        <source>10JKQ</source>
        <comment>score page label: tens and picture cards, at most 8 letters</comment>
        <translation>10JKQ</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>score page label under Pishti rules, at most 8 letters</comment>
        <translation>Φάντες</translation>
    </message>
    <message>
        <source>2c-10d</source>
        <comment>score page label: the two of clubs and the ten of diamonds, at most 8 letters</comment>
        <translation>2Σ-10Κ</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Βούζλα</translation>
    </message>
    <message>
        <source>Pisti</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Πίστι</translation>
    </message>
    <message>
        <source>Zing</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Ζινγκ</translation>
    </message>
    <message>
        <source>We Won!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Νίκη!</translation>
    </message>
    <message>
        <source>We lost!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Ήττα!</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <comment>over the table while paused</comment>
        <translation>Παύση — πατήστε P για συνέχεια</translation>
    </message>
    <message>
        <source>Click to go on</source>
        <comment>under the score page</comment>
        <translation>Κλικ για συνέχεια</translation>
    </message>
    <message>
        <source>Most cards +3: %1</source>
        <comment>under the score page&apos;s totals: %1 is the page&apos;s We or They, the side that took more cards; at most 21 letters</comment>
        <translation>Φύλλα +3: %1</translation>
    </message>
    <message>
        <source>Cards even: no +3</source>
        <comment>under the score page&apos;s totals: both sides took as many cards; at most 21 letters</comment>
        <translation>Ίσα φύλλα: χωρίς +3</translation>
    </message>
    <message>
        <source>We won the match!</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Κερδίσαμε τον αγώνα!</translation>
    </message>
    <message>
        <source>We lost the match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Χάσαμε τον αγώνα</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <comment>over the score page at the end of a match: our final total %1, theirs %2</comment>
        <translation>Εμείς %1 – Αυτοί %2</translation>
    </message>
    <message>
        <source>Click for a new match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Κλικ για νέο αγώνα</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>at a table of friends: %1 is the name of the player to play</comment>
        <translation>Αναμονή για %1</translation>
    </message>
    <message>
        <source>away</source>
        <comment>at a table of friends: under the name of a player whose connection is lost, at most 12 letters</comment>
        <translation>αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>at a table of friends: the name of a seat a computer player plays</comment>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Deal number %1</source>
        <comment>under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again</comment>
        <translation>Αριθμός μοιρασιάς %1</translation>
    </message>
    <message>
        <source>Replay · card %2 of %3 · speed %1</source>
        <comment>over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)</comment>
        <translation>Επανάληψη · φύλλο %2 από %3 · ταχύτητα %1</translation>
    </message>
    <message>
        <source>Replay held · card %2 of %3</source>
        <comment>over a replay that is held: %2 the cards played so far, %3 all its cards</comment>
        <translation>Επανάληψη σε στάση · φύλλο %2 από %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>the count label after a capture</comment>
        <translation>
            <numerusform>%n φύλλο</numerusform>
            <numerusform>%n φύλλα</numerusform>
        </translation>
    </message>
    <message>
        <source>Vuzla!</source>
        <comment>a bonus capture</comment>
        <translation>Βούζλα!</translation>
    </message>
    <message>
        <source>Pishti!</source>
        <comment>a bonus capture</comment>
        <translation>Πίστι!</translation>
    </message>
    <message>
        <source>Zing!</source>
        <comment>a bonus capture</comment>
        <translation>Ζινγκ!</translation>
    </message>
    <message>
        <source>Jack Vuzla!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Βούζλα με βαλέ!</translation>
    </message>
    <message>
        <source>Jack Pishti!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Πίστι με βαλέ!</translation>
    </message>
    <message>
        <source>Jack Zing!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Ζινγκ με βαλέ!</translation>
    </message>
    <message>
        <source>We %1 · They %2 · to %3</source>
        <comment>the strip on the table: our total, theirs, the target</comment>
        <translation>Εμείς %1 · Αυτοί %2 · στους %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>a strength of the computer players</comment>
        <translation>Εύκολο</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a strength of the computer players</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>a strength of the computer players</comment>
        <translation>Δύσκολο</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>a strength of the computer players</comment>
        <translation>Έμπειρο</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the heading of the menu at the table; its lines hold at most 40 letters</comment>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>New match</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Νέος αγώνας</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>an entry of the menu at the table: the options dialog</comment>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of rules</comment>
        <translation>Κανόνες</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of statistics</comment>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ήχος: ανοιχτός</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ήχος: κλειστός</translation>
    </message>
    <message>
        <source>Volume: %1 %</source>
        <comment>an entry of the menu at the table: %1 is 10 to 100</comment>
        <translation>Ένταση: %1 %</translation>
    </message>
    <message>
        <source>Speed: slow</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Ταχύτητα: αργή</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Ταχύτητα: κανονική</translation>
    </message>
    <message>
        <source>Speed: fast</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Ταχύτητα: γρήγορη</translation>
    </message>
    <message>
        <source>Full screen: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Πλήρης οθόνη: ναι</translation>
    </message>
    <message>
        <source>Full screen: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Πλήρης οθόνη: όχι</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>an entry of the menu at the table: leaves the game</comment>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <comment>the menu at the table asks before a new match</comment>
        <translation>Να αρχίσει νέος αγώνας;</translation>
    </message>
    <message>
        <source>The match We %1 – They %2 will be lost.</source>
        <comment>the menu at the table, under the question: our total and theirs</comment>
        <translation>Ο αγώνας Εμείς %1 – Αυτοί %2 θα χαθεί.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Έναρξη νέου αγώνα</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Συνέχεια παιχνιδιού</translation>
    </message>
</context>
<context>
    <name>vuzla::BrowserWindow</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Pack-file browser</source>
        <translation>Περιήγηση αρχείων πακέτου</translation>
    </message>
    <message>
        <source>Vuzla pack files</source>
        <translation>Αρχεία πακέτου Vuzla</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>File offset in .pak</source>
        <translation>Θέση στο .pak</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>Extract file to folder</source>
        <translation>Εξαγωγή αρχείου σε φάκελο</translation>
    </message>
    <message>
        <source>Open .pak-file</source>
        <translation>Άνοιγμα .pak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Pack files</source>
        <translation>Αρχεία πακέτου</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Αρχεία στο %1</translation>
    </message>
    <message>
        <source>Resource-file</source>
        <translation>Αρχείο πόρων</translation>
    </message>
    <message>
        <source>Save resource-file</source>
        <translation>Αποθήκευση αρχείου πόρων</translation>
    </message>
</context>
<context>
    <name>vuzla::FriendsPage</name>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Παίκτης</translation>
    </message>
    <message>
        <source>Tables on the local network</source>
        <translation>Τραπέζια στο τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Choose a table or type its address.</source>
        <translation>Διαλέξτε τραπέζι ή γράψτε τη διεύθυνσή του.</translation>
    </message>
    <message>
        <source>No tables can be heard here.</source>
        <translation>Εδώ δεν μπορούν να βρεθούν τραπέζια.</translation>
    </message>
    <message>
        <source>Close the table</source>
        <translation>Κλείσιμο τραπεζιού</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Άνοιγμα τραπεζιού</translation>
    </message>
    <message>
        <source>Table code: %1</source>
        <translation>Κωδικός τραπεζιού: %1</translation>
    </message>
    <message>
        <source>Free seats: %1</source>
        <translation>Ελεύθερες θέσεις: %1</translation>
    </message>
    <message>
        <source>The table could not be opened: %1</source>
        <translation>Το τραπέζι δεν άνοιξε: %1</translation>
    </message>
    <message>
        <source>Tell your friends the code and the address.</source>
        <translation>Πείτε στους φίλους σας τον κωδικό και τη διεύθυνση.</translation>
    </message>
    <message>
        <source>The table plays as the Options page says.</source>
        <translation>Το τραπέζι παίζει όπως ορίζει η σελίδα «Επιλογές».</translation>
    </message>
    <message>
        <source>%1, %2 of %3 seats free</source>
        <translation>%1, ελεύθερες θέσεις %2 από %3</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Διεύθυνση: %1</translation>
    </message>
</context>
<context>
    <name>vuzla::MessageBox</name>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
</context>
<context>
    <name>vuzla::StartupDialog</name>
    <message>
        <source>101 points</source>
        <translation>101 πόντοι</translation>
    </message>
    <message>
        <source>201 points</source>
        <translation>201 πόντοι</translation>
    </message>
    <message>
        <source>501 points</source>
        <translation>501 πόντοι</translation>
    </message>
    <message>
        <source>Vuzla (Freeware)</source>
        <translation>Vuzla (Δωρεάν)</translation>
    </message>
    <message>
        <source>A fishing card game for one pack: Vuzla, Pishti and Zing.</source>
        <translation>Παιχνίδι ψαρέματος με μία τράπουλα: Βούζλα, Πίστι και Ζινγκ.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Έκδοση %1.%2.%3</translation>
    </message>
    <message>
        <source>Requires SDL 2 and Qt 6</source>
        <translation>Απαιτεί SDL 2 και Qt 6</translation>
    </message>
    <message>
        <source>SDL 2 and Qt 6 come with your system: install them with its package manager (on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).</source>
        <translation>Το SDL 2 και το Qt 6 διατίθενται από το σύστημά σας: εγκαταστήστε τα με τον διαχειριστή πακέτων του (στο Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 και libqt6widgets6).</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Σε παράθυρο</translation>
    </message>
    <message>
        <source>I have read the licence terms and I agree, let&apos;s play!</source>
        <translation>Διάβασα την άδεια και συμφωνώ, ας παίξουμε!</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Τράπουλα</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Κανόνες</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Συντελεστές</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Άδεια</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Classic English cards [800x600 resolution]</source>
        <translation>Κλασική αγγλική τράπουλα [ανάλυση 800x600]</translation>
    </message>
    <message>
        <source>Classic French cards [800x600 resolution]</source>
        <translation>Κλασική γαλλική τράπουλα [ανάλυση 800x600]</translation>
    </message>
    <message>
        <source>Classic German cards [800x600 resolution]</source>
        <translation>Κλασική γερμανική τράπουλα [ανάλυση 800x600]</translation>
    </message>
    <message>
        <source>French suited deck (English pattern).</source>
        <translation>Τράπουλα με γαλλικά σύμβολα (αγγλικό σχέδιο).</translation>
    </message>
    <message>
        <source>French suited deck (Paris pattern).</source>
        <translation>Τράπουλα με γαλλικά σύμβολα (σχέδιο Παρισιού).</translation>
    </message>
    <message>
        <source>French suited deck (19th-century German pattern).</source>
        <translation>Τράπουλα με γαλλικά σύμβολα (γερμανικό σχέδιο 19ου αι.).</translation>
    </message>
    <message>
        <source>Left-click to play a card when it is your turn.</source>
        <translation>Αριστερό κλικ σε ένα φύλλο για να το παίξετε, όταν είναι η σειρά σας.</translation>
    </message>
    <message>
        <source>Pressing the key P at any time pauses the game. Press again to resume.</source>
        <translation>Το πλήκτρο P σταματά το παιχνίδι οποτεδήποτε· πατήστε το ξανά για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>Use the ESCAPE key to exit the game.</source>
        <translation>Με το πλήκτρο ESCAPE βγαίνετε από το παιχνίδι.</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Βούζλα</translation>
    </message>
    <message>
        <source>Pishti</source>
        <translation>Πίστι</translation>
    </message>
    <message>
        <source>Zing</source>
        <translation>Ζινγκ</translation>
    </message>
    <message>
        <source>As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Όπως παίζεται στην Ελλάδα: 1 πόντος για φιγούρες (J-Q-K), δεκάρια και άσους, 2 για το δέκα καρό, 1 για το δύο σπαθί, 3 για τα περισσότερα φύλλα.</translation>
    </message>
    <message>
        <source>As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Όπως παίζεται στην Τουρκία: 1 πόντος για βαλέδες και άσους, 3 για το δέκα καρό, 2 για το δύο σπαθί, 3 για τα περισσότερα φύλλα.</translation>
    </message>
    <message>
        <source>As played in Montenegro and Albania. Same point system as the Greek variant but with 4 cards on hand.</source>
        <translation>Όπως παίζεται στο Μαυροβούνιο και την Αλβανία. Μετράει όπως η ελληνική παραλλαγή, αλλά με 4 φύλλα στο χέρι.</translation>
    </message>
    <message>
        <source>Two-players</source>
        <translation>Δύο παίκτες</translation>
    </message>
    <message>
        <source>Check to play with one opponent only. Default is game of 4 players.</source>
        <translation>Για παιχνίδι με έναν μόνο αντίπαλο. Κανονικά παίζουν 4 παίκτες.</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Αργή κίνηση</translation>
    </message>
    <message>
        <source>Check for slower and finer card animation.</source>
        <translation>Για πιο αργή και πιο ομαλή κίνηση των φύλλων.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>151 points</source>
        <translation>151 πόντοι</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Εύκολο</translation>
    </message>
    <message>
        <source>Opponents: they take a pile when they can, else play any card.</source>
        <translation>Αντίπαλοι: μαζεύουν όταν μπορούν, αλλιώς ρίχνουν όποιο φύλλο τύχει.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Opponents: the computer players as they have always played.</source>
        <translation>Αντίπαλοι: οι παίκτες του υπολογιστή όπως έπαιζαν πάντα.</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Δύσκολο</translation>
    </message>
    <message>
        <source>Opponents: they remember every card seen and guard the table.</source>
        <translation>Αντίπαλοι: θυμούνται κάθε φύλλο που είδαν και προσέχουν το τραπέζι.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Έμπειρο</translation>
    </message>
    <message>
        <source>Opponents: they play each card out to the end of the deal first.</source>
        <translation>Αντίπαλοι: δοκιμάζουν κάθε φύλλο ως το τέλος της μοιρασιάς.</translation>
    </message>
    <message>
        <source>The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards.</source>
        <translation>Τα βέλη αριστερά και δεξιά, ή τα 1 έως 6, διαλέγουν ένα από τα φύλλα σας.</translation>
    </message>
    <message>
        <source>ENTER or SPACE plays the chosen card, or goes on from the score page.</source>
        <translation>Το ENTER ή το SPACE παίζει το φύλλο που διαλέξατε ή προχωρά από τη σελίδα του σκορ.</translation>
    </message>
    <message>
        <source>F11 switches between full screen and a window.</source>
        <translation>Το F11 εναλλάσσει πλήρη οθόνη και παράθυρο.</translation>
    </message>
    <message>
        <source>F10 opens the menu: new match, options, sound, speed.</source>
        <translation>Το F10 ανοίγει το μενού: νέος αγώνας, επιλογές, ήχος, ταχύτητα.</translation>
    </message>
    <message>
        <source>M turns the sounds off, and on again.</source>
        <translation>Το M κλείνει τους ήχους και τους ξανανοίγει.</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Νέος αγώνας</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Continue the %1 match for %2 (We %3 – They %4, to %5)</source>
        <translation>Συνέχεια του αγώνα %1 για %2 (Εμείς %3 – Αυτοί %4, στους %5)</translation>
    </message>
    <message>
        <source>Start a new match? The match We %1 – They %2 will be lost.</source>
        <translation>Να αρχίσει νέος αγώνας; Ο αγώνας Εμείς %1 – Αυτοί %2 θα χαθεί.</translation>
    </message>
    <message>
        <source>Target score: a side wins when its total reaches it.</source>
        <translation>Στόχος: κερδίζει όποιος τον φτάσει.</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Φίλοι</translation>
    </message>
    <message>
        <source>%1, %2 players, %3, computer players: %4</source>
        <translation>%1, %2 παίκτες, %3, υπολογιστής: %4</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Αριθμός μοιρασιάς</translation>
    </message>
    <message>
        <source>Play this deal</source>
        <translation>Παίξτε αυτή τη μοιρασιά</translation>
    </message>
    <message>
        <source>Table aids</source>
        <translation>Βοηθήματα τραπεζιού</translation>
    </message>
    <message>
        <source>The turn, the captures, the score and the pause shown on the table.</source>
        <translation>Η σειρά, τα μαζέματα, το σκορ και η παύση πάνω στο τραπέζι.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Εξάσκηση</translation>
    </message>
    <message>
        <source>Backspace takes back your last card. Practice matches are counted apart.</source>
        <translation>Το Backspace παίρνει πίσω το τελευταίο σας φύλλο. Οι αγώνες εξάσκησης μετρούν χωριστά.</translation>
    </message>
    <message>
        <source>A %1 deal for %2 players.</source>
        <translation>Μοιρασιά %1 για %2 παίκτες.</translation>
    </message>
    <message>
        <source>A deal number has no “%1” in it.</source>
        <translation>Ένας αριθμός μοιρασιάς δεν έχει «%1».</translation>
    </message>
    <message>
        <source>Too short for a deal number.</source>
        <translation>Πολύ μικρός για αριθμός μοιρασιάς.</translation>
    </message>
    <message>
        <source>Too long for a deal number.</source>
        <translation>Πολύ μεγάλος για αριθμός μοιρασιάς.</translation>
    </message>
    <message>
        <source>A letter is left out, or there is one too many.</source>
        <translation>Λείπει ένα γράμμα, ή υπάρχει ένα παραπάνω.</translation>
    </message>
    <message>
        <source>A letter is mistyped, or two are swapped.</source>
        <translation>Ένα γράμμα γράφτηκε λάθος, ή δύο άλλαξαν θέση.</translation>
    </message>
    <message>
        <source>This number deals no deal of this game.</source>
        <translation>Αυτός ο αριθμός δεν μοιράζει καμία μοιρασιά του παιχνιδιού.</translation>
    </message>
</context>
<context>
    <name>vuzla::StatisticsPage</name>
    <message>
        <source>Matches
played</source>
        <translation>Αγώνες</translation>
    </message>
    <message>
        <source>Matches played to the end</source>
        <translation>Αγώνες που τελείωσαν</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Νίκες</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Αγώνες που κερδίσαμε</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Ήττες</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Αγώνες που χάσαμε</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Μοιρασιές</translation>
    </message>
    <message>
        <source>Deals played in them</source>
        <translation>Μοιρασιές σε αυτούς τους αγώνες</translation>
    </message>
    <message>
        <source>Points
for</source>
        <translation>Πόντοι
μας</translation>
    </message>
    <message>
        <source>Points we scored</source>
        <translation>Πόντοι που πήραμε</translation>
    </message>
    <message>
        <source>Points
against</source>
        <translation>Πόντοι
τους</translation>
    </message>
    <message>
        <source>Points they scored</source>
        <translation>Πόντοι που πήραν</translation>
    </message>
    <message>
        <source>Bonus
for</source>
        <translation>Μπόνους
μας</translation>
    </message>
    <message>
        <source>Bonus captures we made</source>
        <translation>Μπόνους που κάναμε</translation>
    </message>
    <message>
        <source>Bonus
against</source>
        <translation>Μπόνους
τους</translation>
    </message>
    <message>
        <source>Bonus captures they made</source>
        <translation>Μπόνους που έκαναν</translation>
    </message>
    <message>
        <source>Best
deal</source>
        <translation>Καλύτερη
μοιρασιά</translation>
    </message>
    <message>
        <source>Our most points in one deal</source>
        <translation>Οι περισσότεροι πόντοι μας σε μία μοιρασιά</translation>
    </message>
    <message>
        <source>Winning
streak</source>
        <translation>Σερί
νικών</translation>
    </message>
    <message>
        <source>Matches won in a row, up to the last one</source>
        <translation>Συνεχόμενες νίκες ως τον τελευταίο αγώνα</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Μέγιστο
σερί</translation>
    </message>
    <message>
        <source>The longest run of matches won</source>
        <translation>Το μεγαλύτερο σερί νικών</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Βούζλα</translation>
    </message>
    <message>
        <source>Forget the statistics of every match played?</source>
        <translation>Να διαγραφούν τα στατιστικά όλων των αγώνων;</translation>
    </message>
    <message>
        <source>No match has been played to its end yet.</source>
        <translation>Κανένας αγώνας δεν έχει τελειώσει ακόμη.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Μηδενισμός</translation>
    </message>
    <message>
        <source>%1
%2 players</source>
        <translation>%1
%2 παίκτες</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Υποδείξεις</translation>
    </message>
    <message>
        <source>Hints asked for at the table</source>
        <translation>Υποδείξεις που ζητήθηκαν στο τραπέζι</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Φυλάχτηκε</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Κανόνες</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Παίκτες</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Αριθμοί</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>εξάσκηση</translation>
    </message>
    <message>
        <source>This file is far bigger than any replay: it cannot be watched.</source>
        <translation>Το αρχείο είναι πολύ μεγαλύτερο από κάθε επανάληψη: δεν προβάλλεται.</translation>
    </message>
    <message>
        <source>This file is no replay of this game: it cannot be watched.</source>
        <translation>Το αρχείο δεν είναι επανάληψη αυτού του παιχνιδιού: δεν προβάλλεται.</translation>
    </message>
    <message>
        <source>This replay was kept by another version of the game (format %1).</source>
        <translation>Την επανάληψη τη φύλαξε άλλη έκδοση του παιχνιδιού (μορφή %1).</translation>
    </message>
    <message>
        <source>This replay is damaged: its deals do not play by the rules.</source>
        <translation>Η επανάληψη είναι χαλασμένη: οι μοιρασιές της δεν παίζονται με τους κανόνες.</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <translation>Εμείς %1 – Αυτοί %2</translation>
    </message>
    <message>
        <source>%1, left before the end</source>
        <translation>%1, έμεινε στη μέση</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, νίκη</translation>
    </message>
    <message>
        <source>%1, lost</source>
        <translation>%1, ήττα</translation>
    </message>
    <message>
        <source>cannot be watched</source>
        <translation>δεν προβάλλεται</translation>
    </message>
    <message>
        <source>No match has been kept as a replay yet.</source>
        <translation>Κανένας αγώνας δεν έχει φυλαχτεί ακόμη ως επανάληψη.</translation>
    </message>
    <message>
        <source>%1 cards played; no deal to its end, so none to review.</source>
        <translation>%1 φύλλα παίχτηκαν· καμία μοιρασιά ως το τέλος, άρα καμία για ανάλυση.</translation>
    </message>
    <message>
        <source>Deals: %1, cards played: %2.</source>
        <translation>Μοιρασιές: %1, φύλλα που παίχτηκαν: %2.</translation>
    </message>
</context>
</TS>
