; PathwiseSetup.exe: installs the utility, creates its settings key and removes both again.
; makensis -DARCH=x64|x86 -DVERSION=a.b.c.d -DSTAGE=<folder of Pathwise.exe, its DLL and texts>
;          -DREADME=<Readme.txt> -DICON=<Pathwise.ico> -DOUTFILE=<PathwiseSetup.exe> Pathwise.nsi
; Command line: /S silent; /z "Reinstall" replaces a running utility, keeps the settings and
; starts the new one (the utility's reinstall from the router's CD passes it).
; The installer runs elevated; the utility it starts (Finish page, reinstall) runs as the signed-in
; user, through the shell (StartUtilityAsUser).
Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!if ${ARCH} == x64
    Target amd64-unicode
    InstallDir "$PROGRAMFILES64\Norvane\Pathwise"
!else
    Target x86-unicode
    InstallDir "$PROGRAMFILES\Norvane\Pathwise"
!endif

!define PRODUCT "Pathwise"
!define SETTINGS_KEY "Software\Norvane\Norvane QX-410ZKP Wireless Router Utilities"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pathwise"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SINGLE_INSTANCE_MUTEX "Linkdesk"
!define MAIN_WINDOW_CLASS "TFormMain"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Where the installed utility says it lives (the installer's own view of the registry).
InstallDirRegKey HKLM "${SETTINGS_KEY}" "AppPath"
BrandingText "Norvane"

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

Var Reinstall
Var LanguageName
Var LanguageList

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
Page custom LanguagePageShow LanguagePageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartUtilityAsUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!include "Languages.nsh"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Norvane QX-410ZKP Wireless Router Utilities"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Norvane"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Norvane"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Pathwise Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

; Asks a running utility to close (its hidden main window takes WM_CLOSE, which logs out as a
; menu Exit would) and waits until its single-instance mutex is gone, then until its process has
; ended, since its files stay in use until then. Aborts when it stays.
!macro CLOSE_RUNNING_UTILITY un
Function ${un}CloseRunningUtility
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $4 0
    again:
    StrCpy $2 0
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${SINGLE_INSTANCE_MUTEX}") p .r0'
        ${If} $0 P= 0
            Goto closed
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        FindWindow $1 "${MAIN_WINDOW_CLASS}"
        ${If} $1 <> 0
            ${If} $4 P= 0
                System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r3)'
                System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r3) p .r4'
            ${EndIf}
            SendMessage $1 ${WM_CLOSE} 0 0 /TIMEOUT=5000
        ${EndIf}
        Sleep 250
        IntOp $2 $2 + 1
    ${LoopUntil} $2 >= 80
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
    closed:
    ${If} $4 P<> 0
        System::Call 'kernel32::WaitForSingleObject(p r4, i 20000)'
        System::Call 'kernel32::CloseHandle(p r4)'
    ${EndIf}
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_UTILITY ""
!insertmacro CLOSE_RUNNING_UTILITY "un."

!macro USE_PRODUCT_REGISTRY_VIEW
!if ${ARCH} == x64
    SetRegView 64
!endif
!macroend

; The folder without a trailing backslash: AppPath, which the directory page starts from, has one.
Function TrimInstallFolder
    ${Do}
        StrCpy $0 $INSTDIR "" -1
        ${If} $0 != "\"
            ${Break}
        ${EndIf}
        StrCpy $INSTDIR $INSTDIR -1
    ${Loop}
FunctionEnd

Function .onInit
    !insertmacro USE_PRODUCT_REGISTRY_VIEW
    Call TrimInstallFolder
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/z" $1
    ${IfNot} ${Errors}
    ${AndIf} $1 == "Reinstall"
        StrCpy $Reinstall 1
        SetSilent silent
    ${EndIf}
    ; A language chosen earlier stays; otherwise the system's, when it is one of ours.
    ReadRegStr $LanguageName HKLM "${SETTINGS_KEY}" "Language"
    ${If} $LanguageName == ""
        Call LanguageOfSystem
        Pop $LanguageName
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro USE_PRODUCT_REGISTRY_VIEW
FunctionEnd

; The utility runs as the user who logs on (no elevation prompt at every logon) and writes a few
; values under the machine's key (ReadDisconnectInfo, AlreadySendWlProfile, AlertSendWlProfile):
; the key gets its own access list, full access for the system and the administrators, and
; read and set-value (not more) for the users.
!define SETTINGS_KEY_ACCESS "D:P(A;CI;KA;;;SY)(A;CI;KA;;;BA)(A;CI;0x2001b;;;BU)"
Function LetUsersWriteSettings
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${SETTINGS_KEY_ACCESS}", i 1, *p .r1, p 0) i .r0'
    ${If} $0 = 0
        DetailPrint "The settings key's access list cannot be built."
        Return
    ${EndIf}
    ; HKEY_LOCAL_MACHINE, sign-extended as a handle; WRITE_DAC.
    System::Call 'advapi32::RegOpenKeyExW(p -2147483646, w "${SETTINGS_KEY}", i 0, i 0x40000, *p .r2) i .r0'
    ${If} $0 = 0
        System::Call 'advapi32::RegSetKeySecurity(p r2, i 4, p r1) i .r0'
        System::Call 'advapi32::RegCloseKey(p r2)'
    ${EndIf}
    ${If} $0 <> 0
        DetailPrint "The users cannot be given write access to the settings key (error $0)."
    ${EndIf}
    System::Call 'kernel32::LocalFree(p r1)'
FunctionEnd

; Starts the utility with the signed-in user's own rights, not this installer's elevated ones:
; explorer.exe given a program's path hands it to the running shell, which starts it as the user
; who owns the desktop. No plug-in is needed. Without a running shell nothing starts; the Run
; entry starts the utility at the next logon.
Function StartUtilityAsUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\Pathwise.exe"'
FunctionEnd

; The settings of every user whose hive is loaded, which includes the signed-in user when an
; administrator's account elevated the uninstaller. Users who are not signed in keep theirs.
Function un.RemoveUsersSettings
    Push $0
    Push $1
    StrCpy $1 0
    ${Do}
        EnumRegKey $0 HKU "" $1
        ${If} $0 == ""
            ${Break}
        ${EndIf}
        DeleteRegKey HKU "$0\${SETTINGS_KEY}"
        DeleteRegKey /ifempty HKU "$0\Software\Norvane"
        IntOp $1 $1 + 1
    ${Loop}
    Pop $1
    Pop $0
FunctionEnd

Function LanguagePageShow
    !insertmacro MUI_HEADER_TEXT "$(LanguageTitle)" "$(LanguageSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateDropList} 0 0 60% 200u ""
    Pop $LanguageList
    !insertmacro FOR_EACH_LANGUAGE_NAME ADD_LANGUAGE_NAME
    ${NSD_CB_SelectString} $LanguageList $LanguageName
    nsDialogs::Show
FunctionEnd

Function LanguagePageLeave
    ${NSD_GetText} $LanguageList $LanguageName
FunctionEnd

Section "Pathwise"
    Call TrimInstallFolder
    Call CloseRunningUtility
    SetOutPath "$INSTDIR"
    File "${STAGE}\Pathwise.exe"
    File "${STAGE}\NORVANEW32N.DLL"
    File "${STAGE}\Linkdesk.txt"
    File "${README}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; The utility never creates its key: these are the values it finds at start-up.
    WriteRegStr HKLM "${SETTINGS_KEY}" "AppPath" "$INSTDIR\"
    WriteRegStr HKLM "${SETTINGS_KEY}" "Language" "$LanguageName"
    WriteRegStr HKLM "${SETTINGS_KEY}" "Version" "${VERSION}"
    WriteRegStr HKLM "${SETTINGS_KEY}" "CompatibleVersion" "${VERSION}"
    ; The utility offers once to copy this computer's Wi-Fi profiles into the router. The
    ; reinstall keeps the settings as they are.
    ${If} $Reinstall != 1
        WriteRegStr HKLM "${SETTINGS_KEY}" "AlertSendWlProfile" "1"
    ${EndIf}
    WriteRegStr HKLM "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\Pathwise.exe"'
    Call LetUsersWriteSettings

    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\Pathwise.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Norvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\Pathwise.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

    ${If} $Reinstall == 1
        Call StartUtilityAsUser
    ${EndIf}
SectionEnd

Section "Uninstall"
    Call un.CloseRunningUtility
    Delete "$INSTDIR\Pathwise.exe"
    Delete "$INSTDIR\NORVANEW32N.DLL"
    Delete "$INSTDIR\Linkdesk.txt"
    Delete "$INSTDIR\Readme.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."

    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    DeleteRegValue HKLM "${RUN_KEY}" "${PRODUCT}"
    DeleteRegKey HKLM "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKLM "Software\Norvane"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Norvane"
    Call un.RemoveUsersSettings
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
