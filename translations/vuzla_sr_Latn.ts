<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Coach</name>
    <message>
        <source>ace</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>kec</translation>
    </message>
    <message>
        <source>two</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dvojka</translation>
    </message>
    <message>
        <source>three</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>trojka</translation>
    </message>
    <message>
        <source>four</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>četvorka</translation>
    </message>
    <message>
        <source>five</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>petica</translation>
    </message>
    <message>
        <source>six</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>šestica</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>sedmica</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>osmica</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>devetka</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>desetka</translation>
    </message>
    <message>
        <source>jack</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>žandar</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>kralj</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>tref</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>herc</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>pik</translation>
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
        <translation>sve vaše karte igraju isto</translation>
    </message>
    <message>
        <source>makes a Vuzla</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>pravi vuzlu</translation>
    </message>
    <message>
        <source>makes a Pishti</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>pravi pišti</translation>
    </message>
    <message>
        <source>makes a Zing</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>pravi zing</translation>
    </message>
    <message numerus="yes">
        <source>takes %n cards</source>
        <comment>a hint&apos;s reason: the card takes the pile</comment>
        <translation>
            <numerusform>nosi %n kartu</numerusform>
            <numerusform>nosi %n karte</numerusform>
            <numerusform>nosi %n karata</numerusform>
        </translation>
    </message>
    <message>
        <source>a Vuzla for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ako odigrate %1, verovatno će oni napraviti vuzlu</translation>
    </message>
    <message>
        <source>a Pishti for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ako odigrate %1, verovatno će oni napraviti pišti</translation>
    </message>
    <message>
        <source>a Zing for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ako odigrate %1, verovatno će oni napraviti zing</translation>
    </message>
    <message>
        <source>keeps the jack for the %1</source>
        <comment>a hint&apos;s reason: %1 is the name of a card still to come</comment>
        <translation>čuva žandara za %1</translation>
    </message>
    <message>
        <source>keeps the jack for a bigger pile</source>
        <comment>a hint&apos;s reason</comment>
        <translation>čuva žandara za veću gomilu</translation>
    </message>
    <message>
        <source>expected points: %1 %2, %3 %4</source>
        <comment>a hint&apos;s reason: two cards&apos; names, each with its points</comment>
        <translation>očekivani poeni: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button at the table that shows a hint, at most 8 letters</comment>
        <translation>Savet</translation>
    </message>
    <message>
        <source>best</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>najbolje</translation>
    </message>
    <message>
        <source>good</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>dobro</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>nepreciznost</translation>
    </message>
    <message>
        <source>mistake</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>greška</translation>
    </message>
    <message>
        <source>blunder</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>gruba greška</translation>
    </message>
    <message>
        <source>The deal&apos;s review</source>
        <comment>the heading of the deal&apos;s review</comment>
        <translation>Pregled deobe</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>the button under the score page that shows the deal&apos;s review, at most 8 letters</comment>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>%1 %2 — best %3 %4</source>
        <comment>a play in the review: the card played and its points, the best card and its points</comment>
        <translation>%1 %2 — najbolje %3 %4</translation>
    </message>
    <message>
        <source>with all cards known: %1</source>
        <comment>in the review: %1 is the best card&apos;s name with every card known</comment>
        <translation>kad se znaju sve karte: %1</translation>
    </message>
    <message>
        <source>no plays to review</source>
        <comment>the review of a deal in which the player played no card</comment>
        <translation>nema poteza za pregled</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Score</source>
        <comment>the heading printed at the top of the score page&apos;s card</comment>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>We</source>
        <comment>score page: the head over our points, at most 7 letters</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>They</source>
        <comment>score page: the head over their points, at most 7 letters</comment>
        <translation>Oni</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>score page label: the cards taken, at most 8 letters</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>score page label, at most 8 letters</comment>
        <translation>Kečevi</translation>
    </message>
    <message>
        <source>10JKQ</source>
        <comment>score page label: tens and picture cards, at most 8 letters</comment>
        <translation>10JKQ</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>score page label under Pishti rules, at most 8 letters</comment>
        <translation>Žand.</translation>
    </message>
    <message>
        <source>2c-10d</source>
        <comment>score page label: the two of clubs and the ten of diamonds, at most 8 letters</comment>
        <translation>2T-10K</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pisti</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Pišti</translation>
    </message>
    <message>
        <source>Zing</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Zing</translation>
    </message>
    <message>
        <source>We Won!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Pobeda!</translation>
    </message>
    <message>
        <source>We lost!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Poraz!</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <comment>over the table while paused</comment>
        <translation>Pauza — pritisnite P za nastavak</translation>
    </message>
    <message>
        <source>Click to go on</source>
        <comment>under the score page</comment>
        <translation>Kliknite za nastavak</translation>
    </message>
    <message>
        <source>Most cards +3: %1</source>
        <comment>under the score page&apos;s totals: %1 is the page&apos;s We or They, the side that took more cards; at most 21 letters</comment>
        <translation>Više karata +3: %1</translation>
    </message>
    <message>
        <source>Cards even: no +3</source>
        <comment>under the score page&apos;s totals: both sides took as many cards; at most 21 letters</comment>
        <translation>Isto karata: bez +3</translation>
    </message>
    <message>
        <source>We won the match!</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Dobili smo partiju!</translation>
    </message>
    <message>
        <source>We lost the match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Izgubili smo partiju</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <comment>over the score page at the end of a match: our final total %1, theirs %2</comment>
        <translation>Mi %1 – Oni %2</translation>
    </message>
    <message>
        <source>Click for a new match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Klik za novu partiju</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>at a table of friends: %1 is the name of the player to play</comment>
        <translation>Čeka se %1</translation>
    </message>
    <message>
        <source>away</source>
        <comment>at a table of friends: under the name of a player whose connection is lost, at most 12 letters</comment>
        <translation>nije tu</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>at a table of friends: the name of a seat a computer player plays</comment>
        <translation>Računar</translation>
    </message>
    <message>
        <source>Deal number %1</source>
        <comment>under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again</comment>
        <translation>Broj deljenja %1</translation>
    </message>
    <message>
        <source>Replay · card %2 of %3 · speed %1</source>
        <comment>over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)</comment>
        <translation>Snimak · karta %2 od %3 · brzina %1</translation>
    </message>
    <message>
        <source>Replay held · card %2 of %3</source>
        <comment>over a replay that is held: %2 the cards played so far, %3 all its cards</comment>
        <translation>Snimak zaustavljen · karta %2 od %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>the count label after a capture</comment>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karte</numerusform>
            <numerusform>%n karata</numerusform>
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
        <translation>Pišti!</translation>
    </message>
    <message>
        <source>Zing!</source>
        <comment>a bonus capture</comment>
        <translation>Zing!</translation>
    </message>
    <message>
        <source>Jack Vuzla!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Vuzla žandarom!</translation>
    </message>
    <message>
        <source>Jack Pishti!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Pišti žandarom!</translation>
    </message>
    <message>
        <source>Jack Zing!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Zing žandarom!</translation>
    </message>
    <message>
        <source>We %1 · They %2 · to %3</source>
        <comment>the strip on the table: our total, theirs, the target</comment>
        <translation>Mi %1 · Oni %2 · do %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>a strength of the computer players</comment>
        <translation>Lako</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a strength of the computer players</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>a strength of the computer players</comment>
        <translation>Teško</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>a strength of the computer players</comment>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the heading of the menu at the table; its lines hold at most 40 letters</comment>
        <translation>Meni</translation>
    </message>
    <message>
        <source>New match</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Nova partija</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>an entry of the menu at the table: the options dialog</comment>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of rules</comment>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of statistics</comment>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Zvuk: uključen</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Zvuk: isključen</translation>
    </message>
    <message>
        <source>Volume: %1 %</source>
        <comment>an entry of the menu at the table: %1 is 10 to 100</comment>
        <translation>Jačina: %1 %</translation>
    </message>
    <message>
        <source>Speed: slow</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Brzina: spora</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Brzina: normalna</translation>
    </message>
    <message>
        <source>Speed: fast</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Brzina: brza</translation>
    </message>
    <message>
        <source>Full screen: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ceo ekran: da</translation>
    </message>
    <message>
        <source>Full screen: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ceo ekran: ne</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>an entry of the menu at the table: leaves the game</comment>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <comment>the menu at the table asks before a new match</comment>
        <translation>Započeti novu partiju?</translation>
    </message>
    <message>
        <source>The match We %1 – They %2 will be lost.</source>
        <comment>the menu at the table, under the question: our total and theirs</comment>
        <translation>Partija Mi %1 – Oni %2 biće izgubljena.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Započni novu partiju</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Nastavi igru</translation>
    </message>
</context>
<context>
    <name>vuzla::BrowserWindow</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>Pack-file browser</source>
        <translation>Pregledač paket-datoteka</translation>
    </message>
    <message>
        <source>Vuzla pack files</source>
        <translation>Vuzla paket-datoteke</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Ime datoteke</translation>
    </message>
    <message>
        <source>File offset in .pak</source>
        <translation>Položaj u .pak</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Veličina datoteke</translation>
    </message>
    <message>
        <source>Extract file to folder</source>
        <translation>Izvezi datoteku u fasciklu</translation>
    </message>
    <message>
        <source>Open .pak-file</source>
        <translation>Otvori .pak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Pack files</source>
        <translation>Paket-datoteke</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Datoteke u %1</translation>
    </message>
    <message>
        <source>Resource-file</source>
        <translation>Datoteka resursa</translation>
    </message>
    <message>
        <source>Save resource-file</source>
        <translation>Sačuvaj datoteku resursa</translation>
    </message>
</context>
<context>
    <name>vuzla::FriendsPage</name>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Igrač</translation>
    </message>
    <message>
        <source>Tables on the local network</source>
        <translation>Stolovi na lokalnoj mreži</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Choose a table or type its address.</source>
        <translation>Izaberite sto ili upišite njegovu adresu.</translation>
    </message>
    <message>
        <source>No tables can be heard here.</source>
        <translation>Ovde se ne mogu pronaći stolovi.</translation>
    </message>
    <message>
        <source>Close the table</source>
        <translation>Zatvori sto</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Otvori sto</translation>
    </message>
    <message>
        <source>Table code: %1</source>
        <translation>Kod stola: %1</translation>
    </message>
    <message>
        <source>Free seats: %1</source>
        <translation>Slobodna mesta: %1</translation>
    </message>
    <message>
        <source>The table could not be opened: %1</source>
        <translation>Sto nije mogao da se otvori: %1</translation>
    </message>
    <message>
        <source>Tell your friends the code and the address.</source>
        <translation>Recite prijateljima kod i adresu.</translation>
    </message>
    <message>
        <source>The table plays as the Options page says.</source>
        <translation>Sto se igra kako piše na strani „Opcije”.</translation>
    </message>
    <message>
        <source>%1, %2 of %3 seats free</source>
        <translation>%1, slobodno %2 od %3 mesta</translation>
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
        <translation>101 poen</translation>
    </message>
    <message>
        <source>201 points</source>
        <translation>201 poen</translation>
    </message>
    <message>
        <source>501 points</source>
        <translation>501 poen</translation>
    </message>
    <message>
        <source>Vuzla (Freeware)</source>
        <translation>Vuzla (besplatno)</translation>
    </message>
    <message>
        <source>A fishing card game for one pack: Vuzla, Pishti and Zing.</source>
        <translation>Kartaška igra „nošenja” za jedan špil: Vuzla, Pišti i Zing.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Verzija %1.%2.%3</translation>
    </message>
    <message>
        <source>Requires SDL 2 and Qt 6</source>
        <translation>Potrebni su SDL 2 i Qt 6</translation>
    </message>
    <message>
        <source>SDL 2 and Qt 6 come with your system: install them with its package manager (on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).</source>
        <translation>SDL 2 i Qt 6 dolaze uz vaš sistem: instalirajte ih njegovim menadžerom paketa (na Debian-u: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 i libqt6widgets6).</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>U prozoru</translation>
    </message>
    <message>
        <source>I have read the licence terms and I agree, let&apos;s play!</source>
        <translation>Slažem se sa uslovima licence, igrajmo!</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Špil</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasteri</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Zasluge</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenca</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Classic English cards [800x600 resolution]</source>
        <translation>Klasične engleske karte [rezolucija 800x600]</translation>
    </message>
    <message>
        <source>Classic French cards [800x600 resolution]</source>
        <translation>Klasične francuske karte [rezolucija 800x600]</translation>
    </message>
    <message>
        <source>Classic German cards [800x600 resolution]</source>
        <translation>Klasične nemačke karte [rezolucija 800x600]</translation>
    </message>
    <message>
        <source>French suited deck (English pattern).</source>
        <translation>Špil francuskog tipa (engleski uzorak).</translation>
    </message>
    <message>
        <source>French suited deck (Paris pattern).</source>
        <translation>Špil francuskog tipa (pariski uzorak).</translation>
    </message>
    <message>
        <source>French suited deck (19th-century German pattern).</source>
        <translation>Špil francuskog tipa (nemački uzorak iz 19. veka).</translation>
    </message>
    <message>
        <source>Left-click to play a card when it is your turn.</source>
        <translation>Kliknite levim tasterom na kartu da je odigrate kada ste na potezu.</translation>
    </message>
    <message>
        <source>Pressing the key P at any time pauses the game. Press again to resume.</source>
        <translation>Taster P u svakom trenutku pauzira igru. Pritisnite ga ponovo za nastavak.</translation>
    </message>
    <message>
        <source>Use the ESCAPE key to exit the game.</source>
        <translation>Tasterom ESCAPE izlazite iz igre.</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pishti</source>
        <translation>Pišti</translation>
    </message>
    <message>
        <source>Zing</source>
        <translation>Zing</translation>
    </message>
    <message>
        <source>As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Kao u Grčkoj: 1 poen za slike (J-Q-K), sve desetke i asove, 2 za desetku karo, 1 za dvojku tref i 3 poena za najviše karata.</translation>
    </message>
    <message>
        <source>As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Kao u Turskoj: 1 poen za sve žandare i asove, 3 za desetku karo, 2 za dvojku tref i 3 poena za najviše karata.</translation>
    </message>
    <message>
        <source>As played in Montenegro and Albania. Same point system as the Greek variant but with 4 cards on hand.</source>
        <translation>Kao u Crnoj Gori i Albaniji. Boduje se kao u grčkoj varijanti, ali sa 4 karte u ruci.</translation>
    </message>
    <message>
        <source>Two-players</source>
        <translation>Dva igrača</translation>
    </message>
    <message>
        <source>Check to play with one opponent only. Default is game of 4 players.</source>
        <translation>Označite za igru protiv samo jednog protivnika. Inače igraju 4 igrača.</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Sporo</translation>
    </message>
    <message>
        <source>Check for slower and finer card animation.</source>
        <translation>Označite za sporije i finije kretanje karata.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemski</translation>
    </message>
    <message>
        <source>151 points</source>
        <translation>151 poen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lako</translation>
    </message>
    <message>
        <source>Opponents: they take a pile when they can, else play any card.</source>
        <translation>Protivnici: nose gomilu kad mogu, inače bacaju bilo koju kartu.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>Opponents: the computer players as they have always played.</source>
        <translation>Protivnici: igrači računara kao što su uvek igrali.</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Teško</translation>
    </message>
    <message>
        <source>Opponents: they remember every card seen and guard the table.</source>
        <translation>Protivnici: pamte svaku viđenu kartu i čuvaju sto.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Stručno</translation>
    </message>
    <message>
        <source>Opponents: they play each card out to the end of the deal first.</source>
        <translation>Protivnici: svaku kartu prvo odigraju do kraja deobe.</translation>
    </message>
    <message>
        <source>The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards.</source>
        <translation>Strelice levo i desno, ili tasteri 1 do 6, biraju jednu od vaših karata.</translation>
    </message>
    <message>
        <source>ENTER or SPACE plays the chosen card, or goes on from the score page.</source>
        <translation>ENTER ili razmaknica igra izabranu kartu, ili nastavlja sa stranice rezultata.</translation>
    </message>
    <message>
        <source>F11 switches between full screen and a window.</source>
        <translation>F11 prelazi između celog ekrana i prozora.</translation>
    </message>
    <message>
        <source>F10 opens the menu: new match, options, sound, speed.</source>
        <translation>F10 otvara meni: nova partija, opcije, zvuk, brzina.</translation>
    </message>
    <message>
        <source>M turns the sounds off, and on again.</source>
        <translation>M isključuje zvukove i ponovo ih uključuje.</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Nova partija</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Continue the %1 match for %2 (We %3 – They %4, to %5)</source>
        <translation>Nastavi partiju %1 za %2 (Mi %3 – Oni %4, do %5)</translation>
    </message>
    <message>
        <source>Start a new match? The match We %1 – They %2 will be lost.</source>
        <translation>Započeti novu partiju? Partija Mi %1 – Oni %2 biće izgubljena.</translation>
    </message>
    <message>
        <source>Target score: a side wins when its total reaches it.</source>
        <translation>Cilj: pobeđuje strana čiji zbir ga dostigne.</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Prijatelji</translation>
    </message>
    <message>
        <source>%1, %2 players, %3, computer players: %4</source>
        <translation>%1, %2 igrača, %3, računar: %4</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Broj deljenja</translation>
    </message>
    <message>
        <source>Play this deal</source>
        <translation>Igraj ovo deljenje</translation>
    </message>
    <message>
        <source>Table aids</source>
        <translation>Pomoć na stolu</translation>
    </message>
    <message>
        <source>The turn, the captures, the score and the pause shown on the table.</source>
        <translation>Red, nošenja, rezultat i pauza prikazani na stolu.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Vežba</translation>
    </message>
    <message>
        <source>Backspace takes back your last card. Practice matches are counted apart.</source>
        <translation>Backspace vraća vašu poslednju kartu. Partije za vežbu broje se odvojeno.</translation>
    </message>
    <message>
        <source>A %1 deal for %2 players.</source>
        <translation>Deljenje za %1, %2 igrača.</translation>
    </message>
    <message>
        <source>A deal number has no “%1” in it.</source>
        <translation>Broj deljenja nema „%1“.</translation>
    </message>
    <message>
        <source>Too short for a deal number.</source>
        <translation>Prekratak za broj deljenja.</translation>
    </message>
    <message>
        <source>Too long for a deal number.</source>
        <translation>Predugačak za broj deljenja.</translation>
    </message>
    <message>
        <source>A letter is left out, or there is one too many.</source>
        <translation>Nedostaje jedan znak, ili je jedan višak.</translation>
    </message>
    <message>
        <source>A letter is mistyped, or two are swapped.</source>
        <translation>Jedan znak je pogrešan, ili su dva zamenjena.</translation>
    </message>
    <message>
        <source>This number deals no deal of this game.</source>
        <translation>Ovaj broj ne deli nijedno deljenje ove igre.</translation>
    </message>
</context>
<context>
    <name>vuzla::StatisticsPage</name>
    <message>
        <source>Matches
played</source>
        <translation>Partije</translation>
    </message>
    <message>
        <source>Matches played to the end</source>
        <translation>Partije odigrane do kraja</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Pobede</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Partije koje smo dobili</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Porazi</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Partije koje smo izgubili</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Deljenja</translation>
    </message>
    <message>
        <source>Deals played in them</source>
        <translation>Deljenja u tim partijama</translation>
    </message>
    <message>
        <source>Points
for</source>
        <translation>Naši
poeni</translation>
    </message>
    <message>
        <source>Points we scored</source>
        <translation>Poeni koje smo osvojili</translation>
    </message>
    <message>
        <source>Points
against</source>
        <translation>Njihovi
poeni</translation>
    </message>
    <message>
        <source>Points they scored</source>
        <translation>Poeni koje su osvojili</translation>
    </message>
    <message>
        <source>Bonus
for</source>
        <translation>Naši
bonusi</translation>
    </message>
    <message>
        <source>Bonus captures we made</source>
        <translation>Bonusi koje smo napravili</translation>
    </message>
    <message>
        <source>Bonus
against</source>
        <translation>Njihovi
bonusi</translation>
    </message>
    <message>
        <source>Bonus captures they made</source>
        <translation>Bonusi koje su napravili</translation>
    </message>
    <message>
        <source>Best
deal</source>
        <translation>Najbolje
deljenje</translation>
    </message>
    <message>
        <source>Our most points in one deal</source>
        <translation>Najviše naših poena u jednom deljenju</translation>
    </message>
    <message>
        <source>Winning
streak</source>
        <translation>Niz
pobeda</translation>
    </message>
    <message>
        <source>Matches won in a row, up to the last one</source>
        <translation>Uzastopne pobede zaključno sa poslednjom partijom</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Najduži
niz</translation>
    </message>
    <message>
        <source>The longest run of matches won</source>
        <translation>Najduži niz pobeda</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Forget the statistics of every match played?</source>
        <translation>Obrisati statistiku svih odigranih partija?</translation>
    </message>
    <message>
        <source>No match has been played to its end yet.</source>
        <translation>Još nijedna partija nije odigrana do kraja.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>%1
%2 players</source>
        <translation>%1
%2 igrača</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Saveti</translation>
    </message>
    <message>
        <source>Hints asked for at the table</source>
        <translation>Saveti traženi za stolom</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Sačuvano</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Igrači</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Brojke</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Snimci</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Gledaj</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>vežba</translation>
    </message>
    <message>
        <source>This file is far bigger than any replay: it cannot be watched.</source>
        <translation>Datoteka je mnogo veća od svakog snimka: ne može da se gleda.</translation>
    </message>
    <message>
        <source>This file is no replay of this game: it cannot be watched.</source>
        <translation>Datoteka nije snimak ove igre: ne može da se gleda.</translation>
    </message>
    <message>
        <source>This replay was kept by another version of the game (format %1).</source>
        <translation>Ovaj snimak je sačuvala druga verzija igre (format %1).</translation>
    </message>
    <message>
        <source>This replay is damaged: its deals do not play by the rules.</source>
        <translation>Ovaj snimak je oštećen: njegova deljenja se ne igraju po pravilima.</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <translation>Mi %1 – Oni %2</translation>
    </message>
    <message>
        <source>%1, left before the end</source>
        <translation>%1, prekinuta pre kraja</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, pobeda</translation>
    </message>
    <message>
        <source>%1, lost</source>
        <translation>%1, poraz</translation>
    </message>
    <message>
        <source>cannot be watched</source>
        <translation>ne može da se gleda</translation>
    </message>
    <message>
        <source>No match has been kept as a replay yet.</source>
        <translation>Nijedna partija još nije sačuvana kao snimak.</translation>
    </message>
    <message>
        <source>%1 cards played; no deal to its end, so none to review.</source>
        <translation>Odigrano karata: %1; nijedno deljenje do kraja, pa nema šta da se pregleda.</translation>
    </message>
    <message>
        <source>Deals: %1, cards played: %2.</source>
        <translation>Deljenja: %1, odigranih karata: %2.</translation>
    </message>
</context>
</TS>
