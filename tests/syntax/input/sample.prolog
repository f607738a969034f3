#!/usr/bin/env swipl
/*  sample.prolog -- family relations, a DCG and some arithmetic.
    TODO: move the test data into a separate file.
*/
:- module(family, [ancestor/2, greeting//1, sum_to/2]).
:- use_module(library(lists)).
:- use_module(library(apply), [maplist/3, foldl/4]).
:- dynamic visited/1.
:- discontiguous parent/2.
:- initialization(main, main).

%!  ancestor(?Ancestor, ?Person) is nondet.
%
%   True when Ancestor is a parent, grandparent, ... of Person.
%   @arg Ancestor the older generation
ancestor(X, Y) :-
    parent(X, Y).
ancestor(X, Y) :-
    parent(X, Z),
    ancestor(Z, Y).

parent(tom, bob).
parent(bob, 'Ann Marie').
parent(bob, pat).
parent(pat, jim).

% Cut, if-then-else, negation and soft cut
classify(N, Class) :-
    (   N < 0 -> Class = negative
    ;   N =:= 0 -> Class = zero
    ;   Class = positive
    ),
    !.

unvisited(Node) :- \+ visited(Node).
first_match(Goal) :- ( call(Goal) *-> true ; fail ).

sum_to(N, Sum) :-
    numlist(1, N, Ns),
    foldl([X, A0, A]>>(A is A0 + X), Ns, 0, Sum).

/** <module> Number formats
 *  @author Lexora project
 */
numbers([42, -7, 1_000_000, 3.14, 1.0e10, 2.5E-3, 1.0Inf,
         0x1F, 0o17, 0b1010, 16'FF, 36'ZZ,
         0'a, 0'\n, 0''', 0'\s]).

strings :-
    Atom = 'it''s an atom with \'escapes\' \x41\ and \101\',
    String = "a \"string\" with a tab\t",
    Codes = `back quoted codes`,
    format("~w: ~a ~d~n", [Atom, String, 42]),
    atom_length(Atom, Len),
    writeln(Codes-Len).

% DCG rules
greeting(Name) --> [hello], name(Name), optional_punct.
name(N) --> [N], { atom(N), N \== hello }.
optional_punct --> [!] | [].

main :-
    findall(A-P, ancestor(A, P), Pairs),
    length(Pairs, Count),
    format("~d relations~n", [Count]),
    catch(sum_to(10, S), Error, (print_message(error, Error), fail)),
    S >= 55,
    X = point{x: 1, y: 2},
    forall(member(K-V, [a-1, b-2]), format("~w=~w~n", [K, V])),
    X =.. [Functor|Args],
    halt.
