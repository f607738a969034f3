Red [
	Title:   "Inventory"
	Author:  "Lexora project"
	File:    %inventory.red
	Version: 1.4.0
	Date:    15-May-2024
	Needs:   'View
]

; inventory.red -- stock keeping with blocks and maps.
; TODO: persist the log to %stock.log

comment {
	Multi-line comments are strings
	that are never evaluated.
}

max-items: 1024
ratio: 2.5e-3
discount: 15%
price: $12.50
origin: 10x20
color: 255.128.0
opening: 08:30:00
hex: FFh
home: https://example.org/shop
contact: shop@example.org
logo: <img src="logo.png">
key: #{DEADBEEF}
tag: #stock-2024

items: make map! []
log: copy []

add-item: function [
	"Adds amount of item to the inventory"
	item [string!] "Name of the item"
	amount [integer!]
	/quiet "Do not log the change"
	return: [integer!]
][
	if amount <= 0 [cause-error 'user 'message ["amount must be positive"]]
	current: any [select items item 0]
	put items item current + amount
	unless quiet [append log rejoin [now/time " added " amount " × " item]]
	items/:item
]

report: func [/local total][
	total: 0
	foreach [name count] body-of items [
		print [pad name 12 count]
		total: total + count
	]
	either total > max-items [print "full"][print "ok"]
	total
]

add-item "apple" 3
add-item/quiet "pear" 2
probe length? log

text: {Braces {nest} and keep "quotes"
across lines; ^/ is a newline}
raw: %{No ^escapes in raw strings}%
tab: #"^-"
newline-char: #"^/"
name: "tab:^-quote:^" hex:^(41)"
words: [apple 'pear :plum plum: /refine]
case [
	discount > 10% [print "big discount"]
	true [print "none"]
]
view [text "Inventory" button "Report" [report]]
