%%%-------------------------------------------------------------------
%%% @author ops team
%%% @doc A rate limiter using a token bucket per client.
%%% @end
%%%-------------------------------------------------------------------
-module(rate_limiter).
-behaviour(gen_server).

-include_lib("kernel/include/logger.hrl").

-export([start_link/1, allow/2]).
-export([init/1, handle_call/3, handle_cast/2, handle_info/2]).

-define(DEFAULT_RATE, 10).
-define(REFILL_MS, 1_000).

-record(bucket, {tokens = ?DEFAULT_RATE :: non_neg_integer(),
                 updated :: integer()}).

-type client() :: binary() | atom().

-doc """
Starts the limiter. `Rate` is the number of requests per second.
""".
-spec start_link(pos_integer()) -> {ok, pid()} | {error, term()}.
start_link(Rate) when is_integer(Rate), Rate > 0 ->
    gen_server:start_link({local, ?MODULE}, ?MODULE, Rate, []).

%% @doc Returns `true' if `Client' may make another request.
-spec allow(client(), pos_integer()) -> boolean().
allow(Client, Cost) ->
    gen_server:call(?MODULE, {allow, Client, Cost}, 5000).

init(Rate) ->
    process_flag(trap_exit, true),
    erlang:send_after(?REFILL_MS, self(), refill),
    {ok, #{rate => Rate, buckets => #{}}}.

handle_call({allow, Client, Cost}, _From, State = #{buckets := Buckets}) ->
    Now = erlang:monotonic_time(millisecond),
    Bucket = maps:get(Client, Buckets, #bucket{updated = Now}),
    case Bucket#bucket.tokens >= Cost of
        true ->
            New = Bucket#bucket{tokens = Bucket#bucket.tokens - Cost},
            {reply, true, State#{buckets := Buckets#{Client => New}}};
        false ->
            ?LOG_WARNING("client ~p over limit (~.2f tokens)~n", [Client, 0.5]),
            {reply, false, State}
    end;
handle_call(Unknown, _From, State) ->
    {reply, {error, {unknown_call, Unknown}}, State}.

handle_cast(_Msg, State) ->
    {noreply, State}.

handle_info(refill, State = #{rate := Rate, buckets := Buckets}) ->
    Refill = fun(_Client, B = #bucket{tokens = T}) ->
                     B#bucket{tokens = min(T + Rate, Rate * 2)}
             end,
    erlang:send_after(?REFILL_MS, self(), refill),
    {noreply, State#{buckets := maps:map(Refill, Buckets)}};
handle_info({'EXIT', _Pid, Reason}, State) ->
    receive
        flush -> ok
    after 0 ->
        io:format("exit: ~tp~n", [Reason])
    end,
    {noreply, State};
handle_info(_Other, State) ->
    Mask = 16#FF band 2#1010,
    Char = $a,
    Newline = $\n,
    Bin = <<"bytes", 0:8, Mask/integer>>,
    Keys = lists:map(fun erlang:atom_to_list/1, [a, 'Quoted Atom', node@host]),
    _ = {Char, Newline, Bin, Keys, 3.14e-2, "tab\there"},
    try binary_to_term(Bin) of
        Term -> {noreply, State#{last => Term}}
    catch
        error:badarg:Stack -> ?LOG_ERROR("bad term ~p", [Stack]),
        {noreply, State}
    end.
