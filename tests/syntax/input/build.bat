@echo off
:: Build script for the Windows installer.
REM TODO: detect the Visual Studio version automatically
setlocal EnableExtensions EnableDelayedExpansion

set "ROOT=%~dp0"
set BUILD_DIR=%ROOT%build
set /a JOBS=%NUMBER_OF_PROCESSORS% * 2
set /p CONFIG=Configuration [Release]: 
if "%CONFIG%"=="" set CONFIG=Release

if /i "%1"=="clean" goto :clean
if not exist "%BUILD_DIR%" mkdir "%BUILD_DIR%"
if defined VSINSTALLDIR (
    echo Using Visual Studio in %VSINSTALLDIR%
) else (
    call "%ProgramFiles(x86)%\Microsoft Visual Studio\Installer\vswhere.exe" -latest >nul 2>&1
    if errorlevel 1 (
        echo Visual Studio not found. 1>&2
        exit /b 1
    )
)

pushd "%BUILD_DIR%"
cmake -G Ninja -DCMAKE_BUILD_TYPE=%CONFIG% .. || goto :fail
ninja -j %JOBS% && echo Build finished. ^
 Archives are in %BUILD_DIR%\dist

rem Collect the artefacts and count them.
set COUNT=0
for %%f in (dist\*.zip dist\*.msi) do (
    echo   %%~nxf  %%~zf bytes
    set /a COUNT+=1
)
echo !COUNT! files, 100%% done

for /f "tokens=1,2 delims==" %%a in ('type version.txt') do set %%a=%%b
for /l %%i in (1,1,3) do echo pass %%i
for /r "%ROOT%src" %%s in (*.cpp) do findstr /n /c:"TODO" "%%s"
popd

call :checksum "%BUILD_DIR%\dist\setup.msi" SUM
echo SHA256: %SUM:~0,16%...
echo %DATE:~-4%-%DATE:~3,2% ^& more ^> less
if %ERRORLEVEL% neq 0 goto fail
goto :eof

:checksum
for /f "skip=1 tokens=*" %%h in ('certutil -hashfile %1 SHA256') do (
    if not defined _hash set "_hash=%%h"
)
set "%~2=%_hash: =%"
exit /b 0

:clean
rmdir /s /q "%BUILD_DIR%" 2>nul
del /f /q *.log
echo.
echo Cleaned.
goto :eof

:fail
echo Build failed with error %ERRORLEVEL%. >&2
pause
exit /b %ERRORLEVEL%
