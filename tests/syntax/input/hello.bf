Prints Hello World! and a newline. TODO: make it shorter
This line is only a comment: everything but the eight commands is ignored

++++++++                  Set cell 0 to 8
[                         Loop while cell 0 is not zero
    >++++                 Cell 1 gets 4
    [                     Inner loop
        >++               Cell 2 plus 2
        >+++              Cell 3 plus 3
        >+++              Cell 4 plus 3
        >+                Cell 5 plus 1
        <<<<-             Back to cell 1 and decrement
    ]
    >+                    Cell 2 plus 1
    >+                    Cell 3 plus 1
    >-                    Cell 4 minus 1
    >>+                   Cell 6 plus 1
    [<]                   Move back to the first zero cell
    <-                    Decrement the loop counter
]

>>.                       H
>---.                     e
+++++++..+++.             llo
>>.                       space
<-.                       W
<.+++.------.--------.    orld
>>+.                      !
>++.                      newline

,[.,]                     Then echo the input until it ends

Second program: add two digits read from the input and print the sum
,>,                       read two characters into cells 0 and 1
[<+>-]                    add cell 1 to cell 0
++++++[<-------->-]       subtract 48 (the ASCII zero) once
<.                        print the result as a character
