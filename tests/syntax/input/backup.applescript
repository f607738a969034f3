#!/usr/bin/osascript
-- Backs up the Documents folder to an external disk.
-- TODO: skip files that did not change
(* The disk must be named "Backup".
   (* Nested comments are allowed. *)
*)

use AppleScript version "2.4"
use scripting additions

property diskName : "Backup"
property maxCopies : 5
global copiedCount

on run argv
	set copiedCount to 0
	set source to path to documents folder
	if not (diskExists(diskName)) then
		display dialog "Please connect the disk \"" & diskName & "\"." buttons {"OK"} default button 1 with icon caution
		return
	end if
	set target to (diskName & ":Backups:") as alias
	copyFolder(source, target)
	display notification (copiedCount as text) & " files copied" with title "Backup"
end run

on diskExists(theName)
	tell application "System Events"
		return exists disk theName
	end tell
end diskExists

to copyFolder(src, dst)
	tell application "Finder"
		set theFiles to every file of folder src whose modification date comes after ((current date) - 7 * days)
		repeat with f in theFiles
			try
				duplicate f to folder dst with replacing
				set copiedCount to copiedCount + 1
			on error errMsg number errNum
				log "could not copy " & (name of f) & ": " & errMsg & " (" & errNum & ")"
			end try
		end repeat
	end tell
end copyFolder

on |prune old copies|(folderPath)
	set listing to do shell script "ls -1t " & quoted form of POSIX path of folderPath
	set copies to paragraphs of listing
	if (count of copies) is greater than maxCopies then
		repeat with i from maxCopies + 1 to count of copies
			do shell script "rm -rf " & quoted form of (POSIX path of folderPath & item i of copies)
		end repeat
	else if copies is {} then
		say "Nothing to prune"
	end if
end |prune old copies|

script Logger
	property lines : {}
	on add(msg)
		set end of my lines to (current date) as string & tab & msg
	end add
end script

tell application "Finder" to activate
considering case
	if "Backup" starts with "back" then log "never" else log "case matters"
end considering
with timeout of 300 seconds
	set ratio to 2.5E-1 * pi ¬
		+ 1.5
end timeout
set reply to «event sysodlog» "raw event"
