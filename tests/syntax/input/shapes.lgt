/*  shapes.lgt -- a protocol, a category and two prototypes.
    NOTE: load with logtalk_load(shapes).
*/
:- encoding('UTF-8').
:- set_logtalk_flag(unknown_entities, error).

:- protocol(shape).

	:- info([
		version is 1:2:0,
		author is 'Lexora project',
		date is 2024-05-01,
		comment is 'Common interface of all shapes.'
	]).

	:- public(area/1).
	:- mode(area(-float), one).
	:- info(area/1, [
		comment is 'Area of the shape.',
		argnames is ['Area']
	]).

	:- public(describe/0).

:- end_protocol.


:- category(printing).

	:- public(print_area/0).

	print_area :-
		::area(Area),
		self(Self),
		format("~w has area ~4f~n", [Self, Area]).

:- end_category.


:- object(square(_Side_),
	implements(shape),
	imports(printing)).

	:- uses(list, [member/2, sum/2]).
	:- private(cache_/1).
	:- dynamic(cache_/1).

	area(Area) :-
		(	cache_(Area) ->
			true
		;	parameter(1, Side),
			Area is Side * Side,
			assertz(cache_(Area))
		).

	describe :-
		this(This),
		sender(Sender),
		write(This-Sender), nl.

:- end_object.


:- object(circle,
	implements(shape),
	extends(printing_base)).

	radius(1.5).

	area(Area) :-
		radius(R),
		Area is pi * R ** 2.

	describe :-
		^^describe,
		{ format("circle of radius ~w~n", [1.5]) },
		% message to self and to another object
		::radius(R), square(R)::area(A),
		A > 0.

:- end_object.


:- initialization((
	square(2)::print_area,
	circle::area(A),
	logtalk_load(library(types_loader)),
	current_object(circle),
	threaded_call(circle::describe),
	write(A), nl
)).
