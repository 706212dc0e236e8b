; The installer's languages: the utility's 32 (its "Language" names), the matching NSIS
; translations of the installer's own pages, and the texts of the language page.

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Thai"
!insertmacro MUI_LANGUAGE "Greek"
!insertmacro MUI_LANGUAGE "Hungarian"
!insertmacro MUI_LANGUAGE "Malay"
!insertmacro MUI_LANGUAGE "Romanian"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Latvian"
!insertmacro MUI_LANGUAGE "Lithuanian"
!insertmacro MUI_LANGUAGE "Bulgarian"
!insertmacro MUI_LANGUAGE "Estonian"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_LANGUAGE "Ukrainian"

LangString LanguageTitle ${LANG_ENGLISH} "Language"
LangString LanguageSubtitle ${LANG_ENGLISH} "Choose the language of Pathwise."
LangString StillRunning ${LANG_ENGLISH} "Pathwise is still running. Please close it and try again."
LangString LanguageTitle ${LANG_TRADCHINESE} "語言"
LangString LanguageSubtitle ${LANG_TRADCHINESE} "選擇 Pathwise 的語言。"
LangString StillRunning ${LANG_TRADCHINESE} "Pathwise 仍在執行中。請將其關閉後再試一次。"
LangString LanguageTitle ${LANG_SIMPCHINESE} "语言"
LangString LanguageSubtitle ${LANG_SIMPCHINESE} "选择 Pathwise 的语言。"
LangString StillRunning ${LANG_SIMPCHINESE} "Pathwise 仍在运行。请将其关闭后重试。"
LangString LanguageTitle ${LANG_FRENCH} "Langue"
LangString LanguageSubtitle ${LANG_FRENCH} "Choisissez la langue de Pathwise."
LangString StillRunning ${LANG_FRENCH} "Pathwise est toujours en cours d'exécution. Fermez-le et réessayez."
LangString LanguageTitle ${LANG_GERMAN} "Sprache"
LangString LanguageSubtitle ${LANG_GERMAN} "Wählen Sie die Sprache von Pathwise."
LangString StillRunning ${LANG_GERMAN} "Pathwise wird noch ausgeführt. Bitte beenden Sie das Programm und versuchen Sie es erneut."
LangString LanguageTitle ${LANG_ITALIAN} "Lingua"
LangString LanguageSubtitle ${LANG_ITALIAN} "Scegliere la lingua di Pathwise."
LangString StillRunning ${LANG_ITALIAN} "Pathwise è ancora in esecuzione. Chiudere il programma e riprovare."
LangString LanguageTitle ${LANG_SPANISH} "Idioma"
LangString LanguageSubtitle ${LANG_SPANISH} "Elija el idioma de Pathwise."
LangString StillRunning ${LANG_SPANISH} "Pathwise todavía se está ejecutando. Ciérrelo e inténtelo de nuevo."
LangString LanguageTitle ${LANG_RUSSIAN} "Язык"
LangString LanguageSubtitle ${LANG_RUSSIAN} "Выберите язык Pathwise."
LangString StillRunning ${LANG_RUSSIAN} "Pathwise всё ещё работает. Закройте программу и повторите попытку."
LangString LanguageTitle ${LANG_CZECH} "Jazyk"
LangString LanguageSubtitle ${LANG_CZECH} "Zvolte jazyk aplikace Pathwise."
LangString StillRunning ${LANG_CZECH} "Aplikace Pathwise je stále spuštěna. Ukončete ji a zkuste to znovu."
LangString LanguageTitle ${LANG_POLISH} "Język"
LangString LanguageSubtitle ${LANG_POLISH} "Wybierz język programu Pathwise."
LangString StillRunning ${LANG_POLISH} "Program Pathwise nadal działa. Zamknij go i spróbuj ponownie."
LangString LanguageTitle ${LANG_PORTUGUESE} "Idioma"
LangString LanguageSubtitle ${LANG_PORTUGUESE} "Escolha o idioma do Pathwise."
LangString StillRunning ${LANG_PORTUGUESE} "O Pathwise ainda está em execução. Feche-o e tente novamente."
LangString LanguageTitle ${LANG_PORTUGUESEBR} "Idioma"
LangString LanguageSubtitle ${LANG_PORTUGUESEBR} "Escolha o idioma do Pathwise."
LangString StillRunning ${LANG_PORTUGUESEBR} "O Pathwise ainda está em execução. Feche-o e tente novamente."
LangString LanguageTitle ${LANG_TURKISH} "Dil"
LangString LanguageSubtitle ${LANG_TURKISH} "Pathwise dilini seçin."
LangString StillRunning ${LANG_TURKISH} "Pathwise hâlâ çalışıyor. Lütfen kapatıp yeniden deneyin."
LangString LanguageTitle ${LANG_THAI} "ภาษา"
LangString LanguageSubtitle ${LANG_THAI} "เลือกภาษาของ Pathwise"
LangString StillRunning ${LANG_THAI} "Pathwise ยังทำงานอยู่ โปรดปิดโปรแกรมแล้วลองอีกครั้ง"
LangString LanguageTitle ${LANG_GREEK} "Γλώσσα"
LangString LanguageSubtitle ${LANG_GREEK} "Επιλέξτε τη γλώσσα του Pathwise."
LangString StillRunning ${LANG_GREEK} "Το Pathwise εκτελείται ακόμη. Κλείστε το και δοκιμάστε ξανά."
LangString LanguageTitle ${LANG_HUNGARIAN} "Nyelv"
LangString LanguageSubtitle ${LANG_HUNGARIAN} "Válassza ki a Pathwise nyelvét."
LangString StillRunning ${LANG_HUNGARIAN} "A Pathwise még fut. Zárja be, majd próbálja újra."
LangString LanguageTitle ${LANG_MALAY} "Bahasa"
LangString LanguageSubtitle ${LANG_MALAY} "Pilih bahasa Pathwise."
LangString StillRunning ${LANG_MALAY} "Pathwise masih berjalan. Sila tutupnya dan cuba lagi."
LangString LanguageTitle ${LANG_ROMANIAN} "Limbă"
LangString LanguageSubtitle ${LANG_ROMANIAN} "Alegeți limba pentru Pathwise."
LangString StillRunning ${LANG_ROMANIAN} "Pathwise încă rulează. Închideți-l și încercați din nou."
LangString LanguageTitle ${LANG_DANISH} "Sprog"
LangString LanguageSubtitle ${LANG_DANISH} "Vælg sproget i Pathwise."
LangString StillRunning ${LANG_DANISH} "Pathwise kører stadig. Luk programmet, og prøv igen."
LangString LanguageTitle ${LANG_FINNISH} "Kieli"
LangString LanguageSubtitle ${LANG_FINNISH} "Valitse Pathwisen kieli."
LangString StillRunning ${LANG_FINNISH} "Pathwise on yhä käynnissä. Sulje se ja yritä uudelleen."
LangString LanguageTitle ${LANG_NORWEGIAN} "Språk"
LangString LanguageSubtitle ${LANG_NORWEGIAN} "Velg språket for Pathwise."
LangString StillRunning ${LANG_NORWEGIAN} "Pathwise kjører fortsatt. Lukk programmet og prøv igjen."
LangString LanguageTitle ${LANG_SWEDISH} "Språk"
LangString LanguageSubtitle ${LANG_SWEDISH} "Välj språk för Pathwise."
LangString StillRunning ${LANG_SWEDISH} "Pathwise körs fortfarande. Stäng programmet och försök igen."
LangString LanguageTitle ${LANG_DUTCH} "Taal"
LangString LanguageSubtitle ${LANG_DUTCH} "Kies de taal van Pathwise."
LangString StillRunning ${LANG_DUTCH} "Pathwise is nog actief. Sluit het programma en probeer het opnieuw."
LangString LanguageTitle ${LANG_KOREAN} "언어"
LangString LanguageSubtitle ${LANG_KOREAN} "Pathwise의 언어를 선택하십시오."
LangString StillRunning ${LANG_KOREAN} "Pathwise가 아직 실행 중입니다. 종료한 후 다시 시도하십시오."
LangString LanguageTitle ${LANG_JAPANESE} "言語"
LangString LanguageSubtitle ${LANG_JAPANESE} "Pathwise の言語を選択してください。"
LangString StillRunning ${LANG_JAPANESE} "Pathwise はまだ実行中です。終了してから、もう一度お試しください。"
LangString LanguageTitle ${LANG_LATVIAN} "Valoda"
LangString LanguageSubtitle ${LANG_LATVIAN} "Izvēlieties Pathwise valodu."
LangString StillRunning ${LANG_LATVIAN} "Pathwise joprojām darbojas. Aizveriet to un mēģiniet vēlreiz."
LangString LanguageTitle ${LANG_LITHUANIAN} "Kalba"
LangString LanguageSubtitle ${LANG_LITHUANIAN} "Pasirinkite Pathwise kalbą."
LangString StillRunning ${LANG_LITHUANIAN} "Pathwise vis dar veikia. Uždarykite programą ir bandykite dar kartą."
LangString LanguageTitle ${LANG_BULGARIAN} "Език"
LangString LanguageSubtitle ${LANG_BULGARIAN} "Изберете езика на Pathwise."
LangString StillRunning ${LANG_BULGARIAN} "Pathwise все още работи. Затворете програмата и опитайте отново."
LangString LanguageTitle ${LANG_ESTONIAN} "Keel"
LangString LanguageSubtitle ${LANG_ESTONIAN} "Valige Pathwise'i keel."
LangString StillRunning ${LANG_ESTONIAN} "Pathwise töötab endiselt. Sulgege see ja proovige uuesti."
LangString LanguageTitle ${LANG_INDONESIAN} "Bahasa"
LangString LanguageSubtitle ${LANG_INDONESIAN} "Pilih bahasa Pathwise."
LangString StillRunning ${LANG_INDONESIAN} "Pathwise masih berjalan. Tutup program lalu coba lagi."
LangString LanguageTitle ${LANG_SLOVAK} "Jazyk"
LangString LanguageSubtitle ${LANG_SLOVAK} "Vyberte jazyk aplikácie Pathwise."
LangString StillRunning ${LANG_SLOVAK} "Aplikácia Pathwise je stále spustená. Zatvorte ju a skúste to znova."
LangString LanguageTitle ${LANG_UKRAINIAN} "Мова"
LangString LanguageSubtitle ${LANG_UKRAINIAN} "Виберіть мову Pathwise."
LangString StillRunning ${LANG_UKRAINIAN} "Pathwise досі працює. Закрийте програму та спробуйте ще раз."

; Calls macro NAME once per language name, in the order of the utility's table.
!macro FOR_EACH_LANGUAGE_NAME MACRO
    !insertmacro ${MACRO} "English"
    !insertmacro ${MACRO} "Chinese(Traditional)"
    !insertmacro ${MACRO} "Chinese(Simplified)"
    !insertmacro ${MACRO} "French"
    !insertmacro ${MACRO} "German"
    !insertmacro ${MACRO} "Italian"
    !insertmacro ${MACRO} "Spanish"
    !insertmacro ${MACRO} "Russian"
    !insertmacro ${MACRO} "Czech"
    !insertmacro ${MACRO} "Polish"
    !insertmacro ${MACRO} "Portuguese"
    !insertmacro ${MACRO} "Brazilian"
    !insertmacro ${MACRO} "Turkish"
    !insertmacro ${MACRO} "Thai"
    !insertmacro ${MACRO} "Greek"
    !insertmacro ${MACRO} "Hungarian"
    !insertmacro ${MACRO} "Malay"
    !insertmacro ${MACRO} "Romanian"
    !insertmacro ${MACRO} "Danish"
    !insertmacro ${MACRO} "Finnish"
    !insertmacro ${MACRO} "Norwegian"
    !insertmacro ${MACRO} "Swedish"
    !insertmacro ${MACRO} "Dutch"
    !insertmacro ${MACRO} "Korean"
    !insertmacro ${MACRO} "Japanese"
    !insertmacro ${MACRO} "Latvian"
    !insertmacro ${MACRO} "Lithuanian"
    !insertmacro ${MACRO} "Bulgarian"
    !insertmacro ${MACRO} "Estonian"
    !insertmacro ${MACRO} "Indonesian"
    !insertmacro ${MACRO} "Slovakian"
    !insertmacro ${MACRO} "Ukrainian"
!macroend

!macro ADD_LANGUAGE_NAME NAME
    ${NSD_CB_AddString} $LanguageList "${NAME}"
!macroend

; Pushes the name of the system's user-interface language, or English when it is not one of
; the 32. Chinese and Portuguese go by the whole language identifier, the rest by the primary
; language.
Function LanguageOfSystem
    Push $0
    Push $1
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    IntOp $1 $0 & 0x3FF
    StrCpy $0 "English"
    ${Select} $1
    ${Case} 4
        ; zh-TW, zh-HK, zh-MO and zh-Hant are Traditional
        System::Call 'kernel32::GetUserDefaultUILanguage() i .r1'
        ${If} $1 = 0x0404
        ${OrIf} $1 = 0x0C04
        ${OrIf} $1 = 0x1404
        ${OrIf} $1 = 0x7C04
            StrCpy $0 "Chinese(Traditional)"
        ${Else}
            StrCpy $0 "Chinese(Simplified)"
        ${EndIf}
    ${Case} 22
        System::Call 'kernel32::GetUserDefaultUILanguage() i .r1'
        ${If} $1 = 0x0416
            StrCpy $0 "Brazilian"
        ${Else}
            StrCpy $0 "Portuguese"
        ${EndIf}
    ${Case} 9
        StrCpy $0 "English"
    ${Case} 12
        StrCpy $0 "French"
    ${Case} 7
        StrCpy $0 "German"
    ${Case} 16
        StrCpy $0 "Italian"
    ${Case} 10
        StrCpy $0 "Spanish"
    ${Case} 25
        StrCpy $0 "Russian"
    ${Case} 5
        StrCpy $0 "Czech"
    ${Case} 21
        StrCpy $0 "Polish"
    ${Case} 31
        StrCpy $0 "Turkish"
    ${Case} 30
        StrCpy $0 "Thai"
    ${Case} 8
        StrCpy $0 "Greek"
    ${Case} 14
        StrCpy $0 "Hungarian"
    ${Case} 62
        StrCpy $0 "Malay"
    ${Case} 24
        StrCpy $0 "Romanian"
    ${Case} 6
        StrCpy $0 "Danish"
    ${Case} 11
        StrCpy $0 "Finnish"
    ${Case} 20
        StrCpy $0 "Norwegian"
    ${Case} 29
        StrCpy $0 "Swedish"
    ${Case} 19
        StrCpy $0 "Dutch"
    ${Case} 18
        StrCpy $0 "Korean"
    ${Case} 17
        StrCpy $0 "Japanese"
    ${Case} 38
        StrCpy $0 "Latvian"
    ${Case} 39
        StrCpy $0 "Lithuanian"
    ${Case} 2
        StrCpy $0 "Bulgarian"
    ${Case} 37
        StrCpy $0 "Estonian"
    ${Case} 33
        StrCpy $0 "Indonesian"
    ${Case} 27
        StrCpy $0 "Slovakian"
    ${Case} 34
        StrCpy $0 "Ukrainian"
    ${EndSelect}
    Pop $1
    Exch $0
FunctionEnd
