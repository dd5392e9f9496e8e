# Names of the installed game, shared by the install rules and their tests.
set(VUZLA_APP_ID org.vuzla.Vuzla)                         # desktop entry, icon, metainfo
set(VUZLA_PROGRAM_DIR lib/vuzla)                          # the programs and res106.pak
set(VUZLA_LAUNCHED_PROGRAMS vuzla vuzla-pak vuzla-pak-browser)  # each with a link in bin/
