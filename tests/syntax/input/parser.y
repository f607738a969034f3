/* Calculator grammar for Bison. */
%{
#include <stdio.h>
#include <stdlib.h>
int yylex(void);
void yyerror(const char *msg);
%}

%code requires {
  typedef struct node node;
}

%define api.pure full
%define parse.error verbose
%locations
%expect 0

%union {
  double num;
  char *name;
  node *tree;
}

%token <num> NUMBER
%token <name> IDENT "identifier"
%token LET "let" END 0 "end of file"
%type <num> expr term factor
%left '+' '-'
%left '*' '/'
%right UMINUS
%start input

%%

input
  : %empty
  | input line
  ;

line
  : '\n'
  | expr '\n'          { printf("= %g\n", $1); }
  | LET IDENT '=' expr { set_var($2, $4); free($2); }
  | error '\n'         { yyerrok; }
  ;

expr
  : expr '+' term      { $$ = $1 + $3; }
  | expr '-' term      { $$ = $1 - $3; }
  | '-' expr %prec UMINUS { $$ = -$2; }
  | term
  ;

term
  : term '*' factor    { $$ = $1 * $3; }
  | term '/' factor
      {
        if ($3 == 0.0) {
          yyerror("division by zero"); /* TODO: report @3 */
          YYERROR;
        }
        $$ = $1 / $3;
      }
  | factor             { $$ = $<num>1; }
  ;

factor[result]
  : NUMBER
  | IDENT              { $result = get_var($IDENT); }
  | '(' expr ')'       { $$ = $2; @$ = @2; }
  ;

%%

void yyerror(const char *msg)
{
    fprintf(stderr, "error: %s\n", msg);
}

int main(void)
{
    return yyparse();
}
