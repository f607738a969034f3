/** A small expression language.
 *  @author Lexora project
 */
grammar Expr;

options {
    language = Java;
    caseInsensitive = false;
}

tokens { INDENT, DEDENT }

@header {
package org.lexora.expr;
import java.util.*;
}

@members {
    private int depth = 0; // nesting of "parentheses"
    boolean allowLet() { return depth == 0; }
}

// TODO: add comparison operators
program
    : statement* EOF
    ;

statement
    : {allowLet()}? 'let' name=ID '=' value=expr ';'   # LetStatement
    | expr ';'                                         # ExprStatement
    ;

expr returns [int value]
locals [int count = 0]
    : <assoc=right> left=expr op='^' right=expr        # Power
    | left=expr op=('*' | '/') right=expr              # MulDiv
    | left=expr op=('+' | '-') right=expr              # AddSub
    | '(' { depth++; } inner=expr ')' { depth--; }     # Parens
    | args+=atom (',' args+=atom)*                     # List
    | atom                                             # Single
    ;

atom
    : INT
    | FLOAT
    | STRING
    | ID
    | ~(';' | '(')
    ;

fragment DIGIT : [0-9] ;
fragment LETTER : [a-zA-Z_\u00C0-\u00FF] ;

ID     : LETTER (LETTER | DIGIT)* ;
INT    : DIGIT+ ;
FLOAT  : DIGIT+ '.' DIGIT* ([eE] [+-]? DIGIT+)? ;
STRING : '"' ( '\\"' | ~["\r\n] )*? '"' ;
RANGE  : 'a'..'z' ;

WS      : [ \t\r\n]+ -> skip ;
COMMENT : '/*' .*? '*/' -> channel(HIDDEN) ;
LINE    : '//' ~[\r\n]* -> channel(HIDDEN) ;
QUOTE   : '\'' -> pushMode(IN_QUOTE) ;

mode IN_QUOTE;
QTEXT  : ~'\''+ ;
QEND   : '\'' -> popMode ;
