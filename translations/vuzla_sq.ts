<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>Coach</name>
    <message>
        <source>ace</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dysh</translation>
    </message>
    <message>
        <source>three</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>tresh</translation>
    </message>
    <message>
        <source>four</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>katërsh</translation>
    </message>
    <message>
        <source>five</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>pesësh</translation>
    </message>
    <message>
        <source>six</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>gjashtësh</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>shtatësh</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>tetësh</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>nëntësh</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dhjetësh</translation>
    </message>
    <message>
        <source>jack</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>fant</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>damë</translation>
    </message>
    <message>
        <source>king</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>mbret</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>spathi</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>kupë</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>maç</translation>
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
        <translation>të gjitha letrat tuaja luajnë njësoj</translation>
    </message>
    <message>
        <source>makes a Vuzla</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>bën Vuzla</translation>
    </message>
    <message>
        <source>makes a Pishti</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>bën Pishti</translation>
    </message>
    <message>
        <source>makes a Zing</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>bën Zing</translation>
    </message>
    <message numerus="yes">
        <source>takes %n cards</source>
        <comment>a hint&apos;s reason: the card takes the pile</comment>
        <translation>
            <numerusform>merr %n letër</numerusform>
            <numerusform>merr %n letra</numerusform>
        </translation>
    </message>
    <message>
        <source>a Vuzla for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>nëse luani %1, ka gjasa që ata të bëjnë Vuzla</translation>
    </message>
    <message>
        <source>a Pishti for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>nëse luani %1, ka gjasa që ata të bëjnë Pishti</translation>
    </message>
    <message>
        <source>a Zing for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>nëse luani %1, ka gjasa që ata të bëjnë Zing</translation>
    </message>
    <message>
        <source>keeps the jack for the %1</source>
        <comment>a hint&apos;s reason: %1 is the name of a card still to come</comment>
        <translation>e mban fantin për %1</translation>
    </message>
    <message>
        <source>keeps the jack for a bigger pile</source>
        <comment>a hint&apos;s reason</comment>
        <translation>e mban fantin për një grumbull më të madh</translation>
    </message>
    <message>
        <source>expected points: %1 %2, %3 %4</source>
        <comment>a hint&apos;s reason: two cards&apos; names, each with its points</comment>
        <translation>pikë të pritura: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button at the table that shows a hint, at most 8 letters</comment>
        <translation>Këshillë</translation>
    </message>
    <message>
        <source>best</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>më e mira</translation>
    </message>
    <message>
        <source>good</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>e mirë</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>pasaktësi</translation>
    </message>
    <message>
        <source>mistake</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>gabim</translation>
    </message>
    <message>
        <source>blunder</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>gafë</translation>
    </message>
    <message>
        <source>The deal&apos;s review</source>
        <comment>the heading of the deal&apos;s review</comment>
        <translation>Shqyrtimi i dorës</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>the button under the score page that shows the deal&apos;s review, at most 8 letters</comment>
        <translation>Shqyrto</translation>
    </message>
    <message>
        <source>%1 %2 — best %3 %4</source>
        <comment>a play in the review: the card played and its points, the best card and its points</comment>
        <translation>%1 %2 — më e mira %3 %4</translation>
    </message>
    <message>
        <source>with all cards known: %1</source>
        <comment>in the review: %1 is the best card&apos;s name with every card known</comment>
        <translation>me të gjitha letrat të njohura: %1</translation>
    </message>
    <message>
        <source>no plays to review</source>
        <comment>the review of a deal in which the player played no card</comment>
        <translation>asnjë lëvizje për të shqyrtuar</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Score</source>
        <comment>the heading printed at the top of the score page&apos;s card</comment>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>We</source>
        <comment>score page: the head over our points, at most 7 letters</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>They</source>
        <comment>score page: the head over their points, at most 7 letters</comment>
        <translation>Ata</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>score page label: the cards taken, at most 8 letters</comment>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>score page label, at most 8 letters</comment>
        <translation>Asët</translation>
    </message>
    <message>
        <source>10JKQ</source>
        <comment>score page label: tens and picture cards, at most 8 letters</comment>
        <translation>10JKQ</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>score page label under Pishti rules, at most 8 letters</comment>
        <translation>Fantët</translation>
    </message>
    <message>
        <source>2c-10d</source>
        <comment>score page label: the two of clubs and the ten of diamonds, at most 8 letters</comment>
        <translation>2S-10K</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pisti</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Pishti</translation>
    </message>
    <message>
        <source>Zing</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Zing</translation>
    </message>
    <message>
        <source>We Won!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Fituam!</translation>
    </message>
    <message>
        <source>We lost!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Humbëm!</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <comment>over the table while paused</comment>
        <translation>Pushim — shtyp P për të vazhduar</translation>
    </message>
    <message>
        <source>Click to go on</source>
        <comment>under the score page</comment>
        <translation>Kliko për vazhdim</translation>
    </message>
    <message>
        <source>Most cards +3: %1</source>
        <comment>under the score page&apos;s totals: %1 is the page&apos;s We or They, the side that took more cards; at most 21 letters</comment>
        <translation>Letrat +3: %1</translation>
    </message>
    <message>
        <source>Cards even: no +3</source>
        <comment>under the score page&apos;s totals: both sides took as many cards; at most 21 letters</comment>
        <translation>Letra njësoj: pa +3</translation>
    </message>
    <message>
        <source>We won the match!</source>
        <comment>over the score page at the end of a match</comment>
        <translation>E fituam lojën!</translation>
    </message>
    <message>
        <source>We lost the match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>E humbëm lojën</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <comment>over the score page at the end of a match: our final total %1, theirs %2</comment>
        <translation>Ne %1 – Ata %2</translation>
    </message>
    <message>
        <source>Click for a new match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Kliko për lojë të re</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>at a table of friends: %1 is the name of the player to play</comment>
        <translation>Në pritje të %1</translation>
    </message>
    <message>
        <source>away</source>
        <comment>at a table of friends: under the name of a player whose connection is lost, at most 12 letters</comment>
        <translation>jo i lidhur</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>at a table of friends: the name of a seat a computer player plays</comment>
        <translation>Kompjuteri</translation>
    </message>
    <message>
        <source>Deal number %1</source>
        <comment>under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again</comment>
        <translation>Numri i ndarjes %1</translation>
    </message>
    <message>
        <source>Replay · card %2 of %3 · speed %1</source>
        <comment>over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)</comment>
        <translation>Përsëritje · letra %2 nga %3 · shpejtësia %1</translation>
    </message>
    <message>
        <source>Replay held · card %2 of %3</source>
        <comment>over a replay that is held: %2 the cards played so far, %3 all its cards</comment>
        <translation>Përsëritje e ndalur · letra %2 nga %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>the count label after a capture</comment>
        <translation>
            <numerusform>%n letër</numerusform>
            <numerusform>%n letra</numerusform>
        </translation>
    </message>
    <message>
        <source>Vuzla!</source>
        <comment>a bonus capture</comment>
        <translation>Vuzla!</translation>
    </message>
    <message>
        <source>Pishti!</source>
        <comment>a bonus capture</comment>
        <translation>Pishti!</translation>
    </message>
    <message>
        <source>Zing!</source>
        <comment>a bonus capture</comment>
        <translation>Zing!</translation>
    </message>
    <message>
        <source>Jack Vuzla!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Vuzla me fant!</translation>
    </message>
    <message>
        <source>Jack Pishti!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Pishti me fant!</translation>
    </message>
    <message>
        <source>Jack Zing!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Zing me fant!</translation>
    </message>
    <message>
        <source>We %1 · They %2 · to %3</source>
        <comment>the strip on the table: our total, theirs, the target</comment>
        <translation>Ne %1 · Ata %2 · deri në %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>a strength of the computer players</comment>
        <translation>Lehtë</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a strength of the computer players</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>a strength of the computer players</comment>
        <translation>Vështirë</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>a strength of the computer players</comment>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the heading of the menu at the table; its lines hold at most 40 letters</comment>
        <translation>Menyja</translation>
    </message>
    <message>
        <source>New match</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Lojë e re</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>an entry of the menu at the table: the options dialog</comment>
        <translation>Opsionet</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of rules</comment>
        <translation>Rregullat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of statistics</comment>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Zëri: ndezur</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Zëri: fikur</translation>
    </message>
    <message>
        <source>Volume: %1 %</source>
        <comment>an entry of the menu at the table: %1 is 10 to 100</comment>
        <translation>Volumi: %1 %</translation>
    </message>
    <message>
        <source>Speed: slow</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Shpejtësia: e ngadaltë</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Shpejtësia: normale</translation>
    </message>
    <message>
        <source>Speed: fast</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Shpejtësia: e shpejtë</translation>
    </message>
    <message>
        <source>Full screen: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ekran i plotë: po</translation>
    </message>
    <message>
        <source>Full screen: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ekran i plotë: jo</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>an entry of the menu at the table: leaves the game</comment>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <comment>the menu at the table asks before a new match</comment>
        <translation>Të fillojë një lojë e re?</translation>
    </message>
    <message>
        <source>The match We %1 – They %2 will be lost.</source>
        <comment>the menu at the table, under the question: our total and theirs</comment>
        <translation>Loja Ne %1 – Ata %2 do të humbasë.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Fillo një lojë të re</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Vazhdo lojën</translation>
    </message>
</context>
<context>
    <name>vuzla::BrowserWindow</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bajt</translation>
    </message>
    <message>
        <source>Pack-file browser</source>
        <translation>Shfletuesi i skedarëve të paketës</translation>
    </message>
    <message>
        <source>Vuzla pack files</source>
        <translation>Skedarët e paketës Vuzla</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Emri i skedarit</translation>
    </message>
    <message>
        <source>File offset in .pak</source>
        <translation>Pozicioni në .pak</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Madhësia e skedarit</translation>
    </message>
    <message>
        <source>Extract file to folder</source>
        <translation>Nxirre skedarin në dosje</translation>
    </message>
    <message>
        <source>Open .pak-file</source>
        <translation>Hap skedar .pak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Pack files</source>
        <translation>Skedarë paketash</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Skedarët në %1</translation>
    </message>
    <message>
        <source>Resource-file</source>
        <translation>Skedar burimi</translation>
    </message>
    <message>
        <source>Save resource-file</source>
        <translation>Ruaj skedarin e burimit</translation>
    </message>
</context>
<context>
    <name>vuzla::FriendsPage</name>
    <message>
        <source>Your name</source>
        <translation>Emri juaj</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lojtar</translation>
    </message>
    <message>
        <source>Tables on the local network</source>
        <translation>Tavolinat në rrjetin lokal</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodi</translation>
    </message>
    <message>
        <source>Choose a table or type its address.</source>
        <translation>Zgjidhni një tavolinë ose shkruani adresën e saj.</translation>
    </message>
    <message>
        <source>No tables can be heard here.</source>
        <translation>Këtu nuk mund të gjenden tavolina.</translation>
    </message>
    <message>
        <source>Close the table</source>
        <translation>Mbyll tavolinën</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Hap një tavolinë</translation>
    </message>
    <message>
        <source>Table code: %1</source>
        <translation>Kodi i tavolinës: %1</translation>
    </message>
    <message>
        <source>Free seats: %1</source>
        <translation>Vende të lira: %1</translation>
    </message>
    <message>
        <source>The table could not be opened: %1</source>
        <translation>Tavolina nuk u hap: %1</translation>
    </message>
    <message>
        <source>Tell your friends the code and the address.</source>
        <translation>Tregojuni miqve kodin dhe adresën.</translation>
    </message>
    <message>
        <source>The table plays as the Options page says.</source>
        <translation>Tavolina luan siç thotë faqja Opsionet.</translation>
    </message>
    <message>
        <source>%1, %2 of %3 seats free</source>
        <translation>%1, %2 nga %3 vende të lira</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresa: %1</translation>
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
        <translation>101 pikë</translation>
    </message>
    <message>
        <source>201 points</source>
        <translation>201 pikë</translation>
    </message>
    <message>
        <source>501 points</source>
        <translation>501 pikë</translation>
    </message>
    <message>
        <source>Vuzla (Freeware)</source>
        <translation>Vuzla (Falas)</translation>
    </message>
    <message>
        <source>A fishing card game for one pack: Vuzla, Pishti and Zing.</source>
        <translation>Lojë letrash me një pako, ku letrat merren nga tavolina: Vuzla, Pishti dhe Zing.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versioni %1.%2.%3</translation>
    </message>
    <message>
        <source>Requires SDL 2 and Qt 6</source>
        <translation>Kërkon SDL 2 dhe Qt 6</translation>
    </message>
    <message>
        <source>SDL 2 and Qt 6 come with your system: install them with its package manager (on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).</source>
        <translation>SDL 2 dhe Qt 6 vijnë me sistemin tuaj: instalojini me menaxherin e paketave të tij (në Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 dhe libqt6widgets6).</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Në dritare</translation>
    </message>
    <message>
        <source>I have read the licence terms and I agree, let&apos;s play!</source>
        <translation>I lexova kushtet e licencës dhe pajtohem, të luajmë!</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Pakoja</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastet</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rregullat</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Falënderime</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenca</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsionet</translation>
    </message>
    <message>
        <source>Classic English cards [800x600 resolution]</source>
        <translation>Letra klasike angleze [rezolucion 800x600]</translation>
    </message>
    <message>
        <source>Classic French cards [800x600 resolution]</source>
        <translation>Letra klasike franceze [rezolucion 800x600]</translation>
    </message>
    <message>
        <source>Classic German cards [800x600 resolution]</source>
        <translation>Letra klasike gjermane [rezolucion 800x600]</translation>
    </message>
    <message>
        <source>French suited deck (English pattern).</source>
        <translation>Pako me shenja franceze (modeli anglez).</translation>
    </message>
    <message>
        <source>French suited deck (Paris pattern).</source>
        <translation>Pako me shenja franceze (modeli i Parisit).</translation>
    </message>
    <message>
        <source>French suited deck (19th-century German pattern).</source>
        <translation>Pako me shenja franceze (modeli gjerman i shek. XIX).</translation>
    </message>
    <message>
        <source>Left-click to play a card when it is your turn.</source>
        <translation>Kliko majtas mbi një letër për ta luajtur, kur të vjen radha.</translation>
    </message>
    <message>
        <source>Pressing the key P at any time pauses the game. Press again to resume.</source>
        <translation>Tasti P e ndal lojën në çdo çast. Shtype sërish për të vazhduar.</translation>
    </message>
    <message>
        <source>Use the ESCAPE key to exit the game.</source>
        <translation>Me tastin ESCAPE del nga loja.</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pishti</source>
        <translation>Pishti</translation>
    </message>
    <message>
        <source>Zing</source>
        <translation>Zing</translation>
    </message>
    <message>
        <source>As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Si në Greqi: 1 pikë për figurat (J-Q-K), për të gjitha dhjetëshet dhe asët, 2 për dhjetëshin karo, 1 për dyshin spathi, 3 për më shumë letra.</translation>
    </message>
    <message>
        <source>As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Si në Turqi: 1 pikë për të gjithë fantët dhe asët, 3 për dhjetëshin karo, 2 për dyshin spathi, 3 për më shumë letra.</translation>
    </message>
    <message>
        <source>As played in Montenegro and Albania. Same point system as the Greek variant but with 4 cards on hand.</source>
        <translation>Si në Mal të Zi dhe në Shqipëri. Pikët si në variantin grek, por me 4 letra në dorë.</translation>
    </message>
    <message>
        <source>Two-players</source>
        <translation>Dy lojtarë</translation>
    </message>
    <message>
        <source>Check to play with one opponent only. Default is game of 4 players.</source>
        <translation>Shëno për të luajtur vetëm me një kundërshtar. Zakonisht luajnë 4 lojtarë.</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Ngadalë</translation>
    </message>
    <message>
        <source>Check for slower and finer card animation.</source>
        <translation>Shëno për lëvizje më të ngadaltë dhe më të butë të letrave.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>151 points</source>
        <translation>151 pikë</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehtë</translation>
    </message>
    <message>
        <source>Opponents: they take a pile when they can, else play any card.</source>
        <translation>Kundërshtarët: marrin letrat kur munden, përndryshe hedhin çfarëdo letre.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Opponents: the computer players as they have always played.</source>
        <translation>Kundërshtarët: lojtarët e kompjuterit siç kanë luajtur gjithmonë.</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Vështirë</translation>
    </message>
    <message>
        <source>Opponents: they remember every card seen and guard the table.</source>
        <translation>Kundërshtarët: mbajnë mend çdo letër të parë dhe ruajnë tryezën.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Opponents: they play each card out to the end of the deal first.</source>
        <translation>Kundërshtarët: e provojnë çdo letër deri në fund të ndarjes.</translation>
    </message>
    <message>
        <source>The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards.</source>
        <translation>Shigjetat majtas dhe djathtas, ose 1 deri 6, zgjedhin një nga letrat e tua.</translation>
    </message>
    <message>
        <source>ENTER or SPACE plays the chosen card, or goes on from the score page.</source>
        <translation>ENTER ose HAPËSIRA luan letrën e zgjedhur, ose vazhdon nga faqja e pikëve.</translation>
    </message>
    <message>
        <source>F11 switches between full screen and a window.</source>
        <translation>F11 kalon nga ekrani i plotë te dritarja dhe anasjelltas.</translation>
    </message>
    <message>
        <source>F10 opens the menu: new match, options, sound, speed.</source>
        <translation>F10 hap menunë: lojë e re, opsione, tingull, shpejtësi.</translation>
    </message>
    <message>
        <source>M turns the sounds off, and on again.</source>
        <translation>M i fik tingujt dhe i ndez sërish.</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Lojë e re</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Continue the %1 match for %2 (We %3 – They %4, to %5)</source>
        <translation>Vazhdo lojën %1 për %2 (Ne %3 – Ata %4, deri në %5)</translation>
    </message>
    <message>
        <source>Start a new match? The match We %1 – They %2 will be lost.</source>
        <translation>Të fillojë një lojë e re? Loja Ne %1 – Ata %2 do të humbasë.</translation>
    </message>
    <message>
        <source>Target score: a side wins when its total reaches it.</source>
        <translation>Pikët e synuara: fiton ana që i arrin.</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Miqtë</translation>
    </message>
    <message>
        <source>%1, %2 players, %3, computer players: %4</source>
        <translation>%1, %2 lojtarë, %3, kompjuteri: %4</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numri i ndarjes</translation>
    </message>
    <message>
        <source>Play this deal</source>
        <translation>Luaj këtë ndarje</translation>
    </message>
    <message>
        <source>Table aids</source>
        <translation>Ndihma në tryezë</translation>
    </message>
    <message>
        <source>The turn, the captures, the score and the pause shown on the table.</source>
        <translation>Radha, marrjet, rezultati dhe pushimi të shfaqura në tryezë.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Stërvitje</translation>
    </message>
    <message>
        <source>Backspace takes back your last card. Practice matches are counted apart.</source>
        <translation>Backspace kthen mbrapsht letrën tuaj të fundit. Lojërat e stërvitjes numërohen veçmas.</translation>
    </message>
    <message>
        <source>A %1 deal for %2 players.</source>
        <translation>Një ndarje %1 për %2 lojtarë.</translation>
    </message>
    <message>
        <source>A deal number has no “%1” in it.</source>
        <translation>Një numër ndarjeje nuk ka “%1”.</translation>
    </message>
    <message>
        <source>Too short for a deal number.</source>
        <translation>Shumë i shkurtër për numër ndarjeje.</translation>
    </message>
    <message>
        <source>Too long for a deal number.</source>
        <translation>Shumë i gjatë për numër ndarjeje.</translation>
    </message>
    <message>
        <source>A letter is left out, or there is one too many.</source>
        <translation>Mungon një shkronjë, ose ka një më tepër.</translation>
    </message>
    <message>
        <source>A letter is mistyped, or two are swapped.</source>
        <translation>Një shkronjë është shkruar gabim, ose dy janë ndërruar.</translation>
    </message>
    <message>
        <source>This number deals no deal of this game.</source>
        <translation>Ky numër nuk jep asnjë ndarje të kësaj loje.</translation>
    </message>
</context>
<context>
    <name>vuzla::StatisticsPage</name>
    <message>
        <source>Matches
played</source>
        <translation>Lojëra</translation>
    </message>
    <message>
        <source>Matches played to the end</source>
        <translation>Lojëra të luajtura deri në fund</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Fituar</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Lojëra të fituara</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Humbur</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Lojëra të humbura</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Ndarje</translation>
    </message>
    <message>
        <source>Deals played in them</source>
        <translation>Ndarje të luajtura në to</translation>
    </message>
    <message>
        <source>Points
for</source>
        <translation>Pikë
tonat</translation>
    </message>
    <message>
        <source>Points we scored</source>
        <translation>Pikët që morëm</translation>
    </message>
    <message>
        <source>Points
against</source>
        <translation>Pikë
të tyre</translation>
    </message>
    <message>
        <source>Points they scored</source>
        <translation>Pikët që morën</translation>
    </message>
    <message>
        <source>Bonus
for</source>
        <translation>Bonuse
tonat</translation>
    </message>
    <message>
        <source>Bonus captures we made</source>
        <translation>Bonuset që bëmë</translation>
    </message>
    <message>
        <source>Bonus
against</source>
        <translation>Bonuse
të tyre</translation>
    </message>
    <message>
        <source>Bonus captures they made</source>
        <translation>Bonuset që bënë</translation>
    </message>
    <message>
        <source>Best
deal</source>
        <translation>Ndarja
më e
mirë</translation>
    </message>
    <message>
        <source>Our most points in one deal</source>
        <translation>Pikët tona më të shumta në një ndarje</translation>
    </message>
    <message>
        <source>Winning
streak</source>
        <translation>Fitore
radhazi</translation>
    </message>
    <message>
        <source>Matches won in a row, up to the last one</source>
        <translation>Lojëra të fituara radhazi deri te e fundit</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Seria
më e
gjatë</translation>
    </message>
    <message>
        <source>The longest run of matches won</source>
        <translation>Seria më e gjatë e fitoreve</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Forget the statistics of every match played?</source>
        <translation>Të fshihen statistikat e të gjitha lojërave?</translation>
    </message>
    <message>
        <source>No match has been played to its end yet.</source>
        <translation>Ende asnjë lojë nuk është luajtur deri në fund.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rivendos</translation>
    </message>
    <message>
        <source>%1
%2 players</source>
        <translation>%1
%2 lojtarë</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Këshilla</translation>
    </message>
    <message>
        <source>Hints asked for at the table</source>
        <translation>Këshilla të kërkuara në tryezë</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Ruajtur</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Rregullat</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Lojtarë</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Shifrat</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Përsëritje</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Shiko</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Shqyrto</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>stërvitje</translation>
    </message>
    <message>
        <source>This file is far bigger than any replay: it cannot be watched.</source>
        <translation>Skedari është shumë më i madh se çdo përsëritje: nuk mund të shikohet.</translation>
    </message>
    <message>
        <source>This file is no replay of this game: it cannot be watched.</source>
        <translation>Skedari nuk është përsëritje e kësaj loje: nuk mund të shikohet.</translation>
    </message>
    <message>
        <source>This replay was kept by another version of the game (format %1).</source>
        <translation>Këtë përsëritje e ruajti një version tjetër i lojës (formati %1).</translation>
    </message>
    <message>
        <source>This replay is damaged: its deals do not play by the rules.</source>
        <translation>Kjo përsëritje është e dëmtuar: ndarjet e saj nuk luhen sipas rregullave.</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <translation>Ne %1 – Ata %2</translation>
    </message>
    <message>
        <source>%1, left before the end</source>
        <translation>%1, lënë para fundit</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, fituam</translation>
    </message>
    <message>
        <source>%1, lost</source>
        <translation>%1, humbëm</translation>
    </message>
    <message>
        <source>cannot be watched</source>
        <translation>nuk mund të shikohet</translation>
    </message>
    <message>
        <source>No match has been kept as a replay yet.</source>
        <translation>Asnjë lojë nuk është ruajtur ende si përsëritje.</translation>
    </message>
    <message>
        <source>%1 cards played; no deal to its end, so none to review.</source>
        <translation>%1 letra të luajtura; asnjë ndarje deri në fund, pra asgjë për të shqyrtuar.</translation>
    </message>
    <message>
        <source>Deals: %1, cards played: %2.</source>
        <translation>Ndarje: %1, letra të luajtura: %2.</translation>
    </message>
</context>
</TS>
